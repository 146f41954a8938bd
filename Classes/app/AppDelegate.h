#pragma once

#include "core/Ref.h"
#include "scene/Application.h"

class SaveNotice;

/// Starts the game, and takes it to the background and back.
class AppDelegate : public Application {
public:
    /// `assetKey` unscrambles pictures (see AssetDecoder.h).
    explicit AppDelegate(int assetKey);
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    int mAssetKey;
    RefPtr<SaveNotice> mSaveNotice;
};
