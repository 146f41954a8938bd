#pragma once

#include "scene/Application.h"

/// Starts the game, and takes it to the background and back.
class AppDelegate : public Application {
public:
    /// `assetKey` unscrambles pictures (see AssetDecoder.h).
    explicit AppDelegate(int assetKey) : mAssetKey(assetKey) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int mAssetKey;
};
