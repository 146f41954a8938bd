// The device that the game runs on, less its screen and its speaker: the window and the scripted driver both stand on
// this. The game's singletons last as long as the process, so a process has one Runtime in its life.
#pragma once

#include <memory>

#include "Settings.h"

class Application;

class Runtime {
public:
    /// Opens the save and the log and starts the desktop's services. Throws a std::runtime_error with one clear line.
    explicit Runtime(Settings settings);
    /// Closes the scene, the save and then the sound.
    ~Runtime();

    /// Starts the game on a screen of that many pixels; false when it could not start.
    bool launch(Size frameSize);
    bool isLaunched() const { return mApplication != nullptr; }

    /// Replies, then the scene's updates for `seconds` of real time, then the save.
    void runFrame(double seconds);

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return mInBackground; }

    const Settings& getSettings() const { return mSettings; }

private:
    Settings mSettings;
    std::unique_ptr<Application> mApplication;
    bool mInBackground = false;
};
