/*
 * Prepares the engine at launch and follows the application in and out of the background. Launch
 * sets the picture decoder and the string lookup, then the screen fit, and creates the first scene
 * after them. A trip to the background pauses the director and the music before an upload is
 * considered. The return resumes the director, but the music only if the player has sound enabled.
 */
#include "app/AppDelegate.h"

#include "app/AssetDecoder.h"
#include "app/BackgroundUpload.h"
#include "app/CSceneEx.h"
#include "app/GameConfig.h"
#include "app/Names.h"
#include "app/SaveNotice.h"
#include "app/StringTable.h"
#include "core/Log.h"
#include "core/Translation.h"
#include "home/SplashScene.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"
#include "scene/Director.h"

namespace {

constexpr Size kDesignSize{720, 1280};

}  // namespace

AppDelegate::AppDelegate(int assetKey) : mAssetKey(assetKey) {}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching() {
    Files::setDataDecodeFun(vkr_DataDecodeFun);
    Files::setEnableDataCrypto("png", mAssetKey);
    Files::setEnableDataCrypto("jpg", mAssetKey);
    Translation::setLookup(getLocalString);

    MobileAdsLibrary::getInstance()->setBannerIsTop(false);
    MobileAdsLibrary::getInstance()->setBannerVisible(false);

    // Has to precede adpativeScreen(), which gets the GameConfig instance: its constructor
    // computes the fit from the size that is set by then.
    GameConfig::setDesignDeviceSize(kDesignSize);
    GameConfig::adpativeScreen();
    CSceneEx::setEnableBgColor(false);

    Scene* scene = SplashScene::create();
    if (!scene) {
        Log::error("AppDelegate: the start-up scene could not be created");
        return false;
    }
    Director::get().replaceScene(scene);
    mSaveNotice = makeRef<SaveNotice>();
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    Log::info("AppDelegate::applicationDidEnterBackground");
    Director::get().pause();
    Audio::pauseMusic();
    uploadInBackground();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::get().resume();
    if (GameData::getInstance()->getIsVoiceEnable()) Audio::resumeMusic();
    postNotification(notice::kStopGame);
    FunctionLibrary::getInstance()->clearNoticfyIconBadgeNumber();
}
