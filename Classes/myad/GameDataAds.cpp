/*
 * Covers the scene with a named mask during a login, a video or a request, starts rewarded videos,
 * and answers the calls for other kinds of ads. A mask is found again by its node name in the
 * running scene, so no member has to track it. The video's callback number goes back to pending
 * both when a video is asked for and when its mask is removed.
 */
#include "player/GameData.h"

#include "app/Names.h"
#include "gui/Modal.h"
#include "gui/MySprite.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "myad/VideoAdsHandler.h"
#include "scene/Actions.h"

namespace {

struct Mask {
    const char* name;
    int zOrder;
    int opacity;
};

constexpr Mask kLoginMask{nodeName::kLoginMcSp, 99999, 100};
constexpr Mask kVideoMask{nodeName::kVideoMcSp, 9999, 0};
constexpr Mask kRequestMask{nodeName::kRequestMcSp, 99999, 100};
constexpr float kMaskSeconds = 10;

/// The mask is its own gate, which therefore reopens however the mask leaves.
bool addMask(const Mask& mask) {
    // False tells the caller that nothing was added: there is no scene to cover, or a mask of that
    // name is still up.
    if (!runningScene() || findInScene(mask.name)) return false;
    MySprite* sprite = vkr_CreateMySprite(
        "mask9.png", [] {}, EClickEffect::None);
    if (!sprite) return false;

    Node* node = sprite;
    // The two axes are scaled apart, so the mask fills a window of any shape: a picture 10 wide in
    // a window 1080 wide is scaled by 108 across.
    node->setScale(winSize().width / node->getWidth(), winSize().height / node->getHeight());
    node->setPosition(winSize().center());
    node->setOpacity(mask.opacity);
    runningScene()->addChild(node, mask.zOrder, mask.name);
    // Takes the mask away after ten seconds even if no answer ever comes, so it cannot stay up for
    // good.
    node->runAction(sequence(delay(kMaskSeconds), removeSelf()));
    return true;
}

}  // namespace

bool GameData::addLoginMc() {
    return addMask(kLoginMask);
}

bool GameData::addVideoMc() {
    return addMask(kVideoMask);
}

bool GameData::addRequestMc() {
    return addMask(kRequestMask);
}

void GameData::removeLoginMc() {
    removeFromScene(kLoginMask.name);
}

void GameData::removeVideoMc() {
    // This discards the last result, so the number must be read before the mask is removed.
    setVideoCallbackNum(kVideoPending);
    removeFromScene(kVideoMask.name);
}

void GameData::removeRequestMc() {
    removeFromScene(kRequestMask.name);
}

void GameData::showVideo(const std::string& scenario, const std::string& placement) {
    analytics().trackAdRewardClick(placement);
    // Reset before the request, so that the result of an earlier video is not taken for this one.
    setVideoCallbackNum(kVideoPending);
    VideoAdsHandler::getInstance()->showVideo(nullptr, nullptr, scenario, placement);
}

// Interstitials and banners are switched off. The break itself remains, and it is where a theme's trial ends.
void GameData::showInterstitialAd(const Callback<>& continuation, const std::string&) {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("ad_inter_shouldshow");
    // The trial is ended before the continuation runs, so whatever opens next already sees the
    // theme without it.
    if (const int theme = mCurTheme.get(); getTryThemeNum(theme)) setTryThemeNum(theme, false);
    continuation();
}

// Unlike showInterstitialAd(), this does not run the continuation.
void GameData::showInterstitialAdForcly(const Callback<>&, const std::string&) {}

void GameData::requestInterstitialAd() {}

void GameData::setBannterAdsVisible(bool) {}

bool GameData::isShowInterstitialAdNow() const {
    return getGameFailTimes() == 0;
}

void GameData::onFullAdsCloseCallback() {
    scheduleOnce(&GameData::onDelayFullAdsColsed, 0.1f);
    // Cleared so that a later closing does not schedule the continuation again through this
    // callback.
    MobileAdsLibrary::getInstance()->fullAdClosedCallback = nullptr;
}

void GameData::onDelayFullAdsColsed(float) {
    // The member is emptied before the call, so the continuation runs once and may store a new one
    // while it runs.
    std::exchange(mInterstitialContinuation, nullptr)();
}
