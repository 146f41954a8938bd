#include "home/SplashScene.h"

#include <chrono>
#include <cmath>

#include "app/MultiLanguageManager.h"
#include "app/Payloads.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "home/HomeScene.h"
#include "io/Audio.h"
#include "jni/Jni.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "network/HttpDownLoadingHelper.h"
#include "network/WrenloftClientLibrary.h"
#include "player/GameData.h"
#include "player/GameInitManager.h"
#include "render/Surface.h"
#include "render/TextureCache.h"
#include "songs/SongManager.h"
#include "songs/UpdateCheckManager.h"

namespace {

constexpr float kTickSeconds = 0.032f;
constexpr float kAdGateSeconds = 7;
constexpr float kBarScale = 0.58f;
/// Of each tick, for making the drawing states ready, and of each frame after the start-up for those that are left.
constexpr std::chrono::milliseconds kPreparingPerTick(4);
constexpr std::chrono::milliseconds kPreparingPerFrame(2);

/// To the next 19:30 that is at least a minute away.
int secondsUntilReminder() {
    constexpr int kReminderTime = 19 * 3600 + 30 * 60;
    constexpr int kDay = 24 * 3600;
    const std::tm now = Clock::localNow();
    const int wait = kReminderTime - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
    return wait < 60 ? wait + kDay : wait;
}

void loadAdConfig() {
    GameData* player = GameData::getInstance();
    if (player->getAdCfgOn()) {
        player->adSwitch = true;
    } else {
        HttpDownLoadingHelper::getInstance()->DownloadAdConfig();
    }
}

void startLoadAds() {
    GameData::getInstance()->setIsVideoAdsStarted(true);
}

/// A software rasteriser compiles each of its drawing states at its first use, for tens of milliseconds. Made ready
/// while this screen shows, beside its frames, they leave the first song's frames as short as any later song's.
bool prepareDrawingStates(std::chrono::nanoseconds budget) {
    Surface* surface = Surface::current();
    return surface && surface->isShown() && surface->prepareStates(budget);
}

/// Once the frame that shows the tick has been shown: a few states still take the window's context tens of
/// milliseconds, however ready the other context has made them, and there they take from the time that the frame
/// waits for the next tick rather than hold back the frame that shows this one.
void prepareDrawingStatesAfterTick() {
    Scheduler::deferPastFrame([] { prepareDrawingStates(kPreparingPerTick); });
}

/// A busy machine may leave some of them to the frames after the start-up.
void prepareLeftDrawingStates() {
    if (prepareDrawingStates(kPreparingPerFrame)) Scheduler::deferPastFrame(prepareLeftDrawingStates);
}

Callback<> preloadingEffects(std::vector<std::string> files) {
    return [files] {
        for (const std::string& file : files) SongManager::getInstance()->preloadEffect(file);
    };
}

}  // namespace

SplashScene::SplashScene() {
    observe(notice::kHotUpdateCheckList, &SplashScene::onHotUpdateCallBack);
}

void SplashScene::onEnter() {
    CSceneEx::onEnter();
    addDialog();
}

void SplashScene::addDialog() {
    FunctionLibrary::getInstance()->addNoticfy(secondsUntilReminder());
    Jni::call<void>(JavaClass::kActivity, "hideSplashCover");
    MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
    addArtwork();
    addProgressBar();
    if (!onGDPR()) initView();
    analytics().trackEvent("Open_Game");
}

void SplashScene::addArtwork() {
    const Size window = winSize();
    // Covered by the backdrop: this loads the wait spinner's picture before it is needed.
    addSprite(this, "circle_progress.png", {}, {.z = -1});
    addSprite(this, "NewUi/SplashScene/di.png", window.center(), {.scale = 4 / 3.0f, .z = -1});
    addSprite(this, "NewUi/SplashScene/logo.png", window.at(0.5f, 0.78f), {.scale = 0.6f});
    addLabel(this, "please_earphone", 40, window.at(0.5f, 0.35f), {.align = HAlign::Center, .maxWidth = 660});
    addSprite(this, "NewUi/SplashScene/erji.png", window.at(0.5f, 0.23f), {.scale = 0.73f});
}

void SplashScene::addProgressBar() {
    const Vec2 place{winSize().width / 2, 40};
    mProgressBar = put(this, vkrUIProgressBar::create("NewUi/SplashScene/jdt1.png", "NewUi/SplashScene/jdt2.png"),
                       place, {.anchor = anchor::kCenter, .scale = kBarScale});
    mBarLight = addSprite(this, "NewUi/SplashScene/jdt_light.png", {0, 60}, {.scale = kBarScale});
    mProgressLabel =
        addText(this, "", 32, place + Vec2(0, mProgressBar->getHeight() / 2 + 5), {.anchor = anchor::kBottom});
    showProgress();
}

void SplashScene::showProgress() {
    const float barWidth = std::trunc(mProgressBar->getWidth() * kBarScale);
    const float left = std::trunc((winSize().width - barWidth) / 2 - 30);
    mProgressLabel->setString(fmt::format("Loading...{}%", mProgress));
    mProgressBar->setPercentage(mProgress);
    mBarLight->setPositionX(std::trunc(mProgress * barWidth / 100 + left));
}

void SplashScene::initView() {
    UpdateCheckManager::getInstance();
    initStepsFunc();
    schedule(&SplashScene::updateProgress, kTickSeconds);
}

void SplashScene::initStepsFunc() {
    mSteps = {
        [] { GameData::getInstance()->onHttpRequest(); },
        loadAdConfig,
        [this] {
            MobileAdsLibrary::getInstance()->setIsScreenOutAds(true);
            mIsAdGateOpen = true;
        },
        [] { GameInitManager::getInstance(); },
        [] {},
        [] { TextureCache::preload("bg/posui.png"); },
        [] { TextureCache::preload("bg/xue.png"); },
        startLoadAds,
        preloadingEffects({"mp3/unlock_song.mp3"}),
        [] { Audio::preloadMusic("level2/check.mp3"); },
        [] { Audio::preloadMusic("cv/2019.mp3"); },
        [] { Audio::preloadMusic("cv/2087r.mp3"); },
        [] { GameData::getInstance()->loadingAllSong(); },
        preloadingEffects({"mp3/baoxiang.mp3", "mp3/checkpoint.mp3"}),
        preloadingEffects({"mp3/error.mp3", "mp3/getgold.mp3"}),
        preloadingEffects({"mp3/gold.mp3", "mp3/gun.mp3"}),
        preloadingEffects({"mp3/jiesuan.mp3", "mp3/onLuckyDrawg.mp3"}),
        preloadingEffects({"mp3/over.mp3", "mp3/passGold.mp3"}),
        preloadingEffects({"mp3/qiehuan.mp3", "mp3/shan.mp3"}),
        preloadingEffects({"mp3/start.mp3", "mp3/successful.mp3"}),
        preloadingEffects({"mp3/upLuckyDrawg.mp3", "mp3/zha.mp3", "mp3/badge.mp3"}),
        [] { WrenloftClientLibrary::getInstance()->initData(); },
        [] { GameData::getInstance()->fetchRemoteSongList(); },
        [this] { mStepsDone = true; },
    };
}

void SplashScene::updateProgress(float seconds) {
    mElapsed += seconds;
    if (mElapsed >= kAdGateSeconds) mIsAdGateOpen = true;
    if (mStepIndex < mSteps.size()) mSteps[mStepIndex++]();
    prepareDrawingStatesAfterTick();

    if (mProgress < 100) {
        ++mProgress;
        showProgress();
    } else if (mStepsDone && mIsAdGateOpen) {
        unschedule(&SplashScene::updateProgress);
        startGame();
    }
}

void SplashScene::startGame() {
    Scheduler::deferPastFrame(prepareLeftDrawingStates);
    HomeScene::open();
    MobileAdsLibrary::getInstance()->setIsShowAppOpenAds(true);
}

void SplashScene::onHotUpdateCallBack(Ref* state) {
    // A failed update has taken back all it stored, so the data on the device is whole and start-up goes on.
    if (IntRef::from(state) == UpdateCheckManager::kFailed)
        Log::warn("SplashScene: the update failed, starting as before");
}
