#pragma once

/// The game as the device sees it.
class Application {
public:
    virtual ~Application() = default;

    /// False ends the start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};
