/*
 * Shows a rewarded video, loading one first if need be, and turns each end of it into a result
 * number in GameData. Control goes from showVideo(), directly or through waitForLoad(), to
 * showAvailableVideo(); from there the callbacks set on MobileAdsLibrary take over. Viewed, failed
 * and timed out all pass through finish(), which stores the number that playRewardedVideo() polls
 * for.
 */
#include "myad/VideoAdsHandler.h"

#include "app/Names.h"
#include "app/StringTable.h"
#include "gui/Modal.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"
#include "settings/ProgressTouchDialog.h"

namespace {

constexpr int kLoadSeconds = 5;

}  // namespace

VideoAdsHandler* VideoAdsHandler::getInstance() {
    static auto* instance = new VideoAdsHandler(*MobileAdsLibrary::getInstance());
    return instance;
}

void VideoAdsHandler::showVideo(const Handler& rewarded, const Handler& cancel, std::string_view scenario,
                                std::string_view placement) {
    mVideoRewardedCallback = rewarded;
    mVideoCancelCallback = cancel;
    mScenario = scenario;
    mPlacement = placement;
    track("Reward_Ads_Optin");
    if (mAds.isRewardedAdLoaded()) {
        showAvailableVideo();
    } else {
        waitForLoad();
    }
}

void VideoAdsHandler::waitForLoad() {
    ProgressTouchDialog::show(kLoadSeconds, [this] { onTimeout(); });
    // Set before the request, so that an answer arriving during the call finds its callback.
    mAds.rewardedAdLoadedCallback = [this] { onVideoAdsLoaded(); };
    mAds.requestRewardedAds();
}

void VideoAdsHandler::onVideoAdsLoaded() {
    mAds.rewardedAdLoadedCallback = nullptr;
    removeFromScene(nodeName::kDialogProgress);
    showAvailableVideo();
}

void VideoAdsHandler::showAvailableVideo() {
    // A report of loading is not taken as proof: if no video is ready after all, the request ends
    // as failed.
    if (!mAds.isRewardedAdLoaded()) return onFailed();
    track("REWARDADS_SHOW");
    mAds.rewardedViewedCallback = [this] { onViewed(); };
    mAds.rewardedCanceledCallback = [this] { onFailed(); };
    // The field is emptied before the call, so the callback runs once and may itself store a new
    // one.
    std::exchange(mVideoShowStartCallback, nullptr)(this);
    // Paused only when a video is really about to show; a load that times out leaves the music
    // playing.
    Audio::pauseMusic();
    mAds.showRewardedAd(mScenario, mPlacement);
}

void VideoAdsHandler::onViewed() {
    finish(GameData::kVideoRewarded);
    track("Reward_Ads_Impression");
    track("Reward_Ads_Claim");
}

void VideoAdsHandler::onFailed() {
    finish(GameData::kVideoFailed);
    track("REWARDADS_FAIL");
}

void VideoAdsHandler::onTimeout() {
    finish(GameData::kVideoFailed);
    FunctionLibrary::getInstance()->doAlert(getLocalString("not_Loaded"));
    track("REWARDADS_TIMEOUT");
}

void VideoAdsHandler::finish(int result) {
    GameData::getInstance()->setVideoCallbackNum(result);
    cleanVideoCallbacks();
}

void VideoAdsHandler::cleanVideoCallbacks() {
    mVideoShowStartCallback = nullptr;
    mVideoRewardedCallback = nullptr;
    mVideoCancelCallback = nullptr;
    mVideoTimeoutCallback = nullptr;
    mAds.cleanRewardedCallbacks();
}

// With an empty scenario no event is sent. cleanVideoCallbacks() leaves mScenario alone, because
// the events sent after finish() still need it.
void VideoAdsHandler::track(std::string_view event) const {
    if (!mScenario.empty()) analytics().trackSingleEvent(event, "Scenario", mScenario);
}
