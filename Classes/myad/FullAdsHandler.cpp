/*
 * Runs a stored continuation a tenth of a second after an ad has closed or a scene change was
 * asked for. showFull() leads to onCallAdsCanceld() with or without an ad, and onPopScene() leads
 * to onPopSceneCallback(). Both take down the touch-blocking layer. They share
 * cleanFullCallbacks(), which clears both continuations, so finishing one path also cancels the
 * other.
 */
#include "myad/FullAdsHandler.h"

#include "app/Names.h"
#include "gui/Modal.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FullTouchDialog.h"
#include "myad/MobileAdsLibrary.h"

namespace {

constexpr float kStepDelay = 0.1f;
constexpr int kBanLayerZ = 10000;

}  // namespace

FullAdsHandler* FullAdsHandler::getInstance() {
    static auto* instance = new FullAdsHandler;
    return instance;
}

void FullAdsHandler::showFull(Callback<> continuation, bool skip, bool, std::string_view placement) {
    mFullCancelCallback = std::move(continuation);
    if (!MobileAdsLibrary::getInstance()->isFullAdLoaded() || skip) {
        afterCallAdsCanceld();
    } else {
        showAvailableFull(placement);
    }
}

void FullAdsHandler::showAvailableFull(std::string_view placement) {
    analytics().trackEvent("AD_FULL_SHOW");
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // Set before the ad is shown, so that an ad that closes at once still finds it.
    ads->fullAdClosedCallback = [this] { afterCallAdsCanceld(); };
    ads->doShowFullAd(placement);
}

void FullAdsHandler::afterCallAdsCanceld() {
    scheduleOnce(&FullAdsHandler::onCallAdsCanceld, kStepDelay);
}

void FullAdsHandler::onCallAdsCanceld() {
    analytics().trackEvent("AD_FULL_SHOW_END");
    removeFromScene(nodeName::kDialogBanLayer);
    mFullCancelCallback();
    cleanFullCallbacks();
}

void FullAdsHandler::onPopScene(Callback<> continuation) {
    // Without a running scene no layer goes up, but the continuation is still scheduled.
    if (Scene* scene = runningScene())
        scene->addChild(FullTouchDialog::create(), kBanLayerZ, nodeName::kDialogBanLayer);
    mOnPopSceneCallback = std::move(continuation);
    scheduleOnce(&FullAdsHandler::onPopSceneCallback, kStepDelay);
}

void FullAdsHandler::onPopSceneCallback() {
    removeFromScene(nodeName::kDialogBanLayer);
    // An empty continuation ends the path here: the layer is gone, and the other callbacks are
    // left as they were.
    if (!mOnPopSceneCallback) return;
    mOnPopSceneCallback();
    cleanFullCallbacks();
}

void FullAdsHandler::cleanFullCallbacks() {
    mFullCancelCallback = nullptr;
    mOnPopSceneCallback = nullptr;
    MobileAdsLibrary::getInstance()->cleanRewardedCallbacks();
    // Clearing the callbacks alone would still let a delayed onCallAdsCanceld() run and report the
    // end of an ad.
    unscheduleAll();
}
