/*
 * Keeps one pair of callbacks on a shared instance, raises the touch layer and asks
 * MobileAdsLibrary for the ad. The library's reports start short timers that lead to
 * afterVideoFullAdsViewed() or afterVideoFullAdsCanceld(), while the layer's timeout calls the
 * latter directly. Both end in finish(), which closes everything before it runs the chosen
 * callback.
 */
#include "myad/VideoFullAdsHandler.h"

#include "app/Names.h"
#include "gui/Modal.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/VideoFullTouchDialog.h"

namespace {

constexpr float kStepDelay = 0.1f;
constexpr int kTouchLayerZ = 10000;

}  // namespace

VideoFullAdsHandler* VideoFullAdsHandler::_instance = nullptr;

VideoFullAdsHandler* VideoFullAdsHandler::getInstance() {
    if (!_instance) _instance = new VideoFullAdsHandler;
    return _instance;
}

void VideoFullAdsHandler::showVideoFullAds(const Handler& reward, const Handler& cancel, std::string_view placement) {
    mVideoFullRewardCallback = reward;
    mVideoFullCancelCallback = cancel;
    // Without a running scene there is no layer and so no timeout either; the ad is asked for all
    // the same.
    if (Scene* scene = runningScene()) {
        VideoFullTouchDialog* layer = VideoFullTouchDialog::create();
        layer->setTimeoutCallback([this] { afterVideoFullAdsCanceld(0); });
        scene->addChild(layer, kTouchLayerZ, nodeName::kVideoFullDialogLayer);
    }

    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (!ads->isVideoFullAdLoaded()) {
        // Even with nothing to show, the cancel comes from a timer, so the caller's callback does
        // not run inside this call.
        scheduleOnce(&VideoFullAdsHandler::afterVideoFullAdsCanceld, kStepDelay);
        return;
    }
    analytics().trackEvent("AD_VIDEO_FULL_SHOW");
    ads->videoFullAdViewedCallback = [this] {
        MobileAdsLibrary::getInstance()->videoFullAdViewedCallback = nullptr;
        scheduleOnce(&VideoFullAdsHandler::afterVideoFullAdsViewed, kStepDelay);
    };
    ads->videoFullAdCanceledCallback = [this] {
        MobileAdsLibrary::getInstance()->videoFullAdCanceledCallback = nullptr;
        scheduleOnce(&VideoFullAdsHandler::afterVideoFullAdsCanceld, kStepDelay);
    };
    ads->showVideoFullAds(placement);
}

void VideoFullAdsHandler::afterVideoFullAdsViewed(float) {
    finish("AD_VIDEO_SHOW_END", mVideoFullRewardCallback);
}

void VideoFullAdsHandler::afterVideoFullAdsCanceld(float) {
    finish("AD_VIDEO_SHOW_CANCEL", mVideoFullCancelCallback);
}

void VideoFullAdsHandler::finish(std::string_view event, Handler& outcome) {
    analytics().trackEvent(event);
    // Removed before the callback runs: a next offer puts up its layer under the same name, and a
    // later removal would hit that one.
    removeFromScene(nodeName::kVideoFullDialogLayer);
    // A copy, since the callback may well start the next offer, which stores callbacks of its own.
    const Handler running = outcome;
    // `outcome` refers to one of the two members that this call empties. Cleaning after the
    // callback instead would wipe what a next offer has just stored.
    cleanVideoFullCallbacks();
    running(this);
}

void VideoFullAdsHandler::cleanVideoFullCallbacks() {
    mVideoFullRewardCallback = nullptr;
    mVideoFullCancelCallback = nullptr;
    // An outcome still waiting for its 0.1 s is dropped as well: if the layer times out just after
    // a viewed report, the cancel is what counts.
    unschedule(&VideoFullAdsHandler::afterVideoFullAdsViewed);
    unschedule(&VideoFullAdsHandler::afterVideoFullAdsCanceld);
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->videoFullAdViewedCallback = nullptr;
    ads->videoFullAdCanceledCallback = nullptr;
}
