/*
 * Turns ad reports from the Java part into runs of the callbacks that game code stored on one
 * shared object. Showing an interstitial forbids app-open ads first; its closing report, like both
 * rewarded reports, runs the slot, sends the banner state again and allows app-open ads again. The
 * exported functions at the end only forward to the shared object, on the thread that called them.
 */
#include "myad/MobileAdsLibrary.h"

#include "app/Names.h"
#include "core/Actor.h"
#include "jni/Jni.h"
#include "myad/JavaExports.h"
#include "myad/ThinkingAnalyticsLibrary.h"

namespace {

// The slot is emptied before the callback runs, so a callback can store its successor in the same
// slot without having it wiped afterwards.
void fire(Callback<>& slot) {
    std::exchange(slot, nullptr)();
}

}  // namespace

MobileAdsLibrary* MobileAdsLibrary::getInstance() {
    static MobileAdsLibrary instance;
    return &instance;
}

void MobileAdsLibrary::cleanRewardedCallbacks() {
    fullAdClosedCallback = nullptr;
    rewardedViewedCallback = nullptr;
    rewardedCanceledCallback = nullptr;
    rewardedAdLoadedCallback = nullptr;
    appOpenAdsCompletedCallback = nullptr;
    setIsShowAppOpenAds(true);
}

// The wish is remembered as well as sent, because updateBannerVisible repeats it after a
// full-screen ad.
void MobileAdsLibrary::setBannerVisible(bool visible) {
    mBannerVisible = visible;
    updateBannerVisible();
}

void MobileAdsLibrary::updateBannerVisible() {
    Jni::call(mJavaClassName, "setBannerVisible", mBannerVisible);
}

// App-open ads are forbidden before the request goes out, so the ban is already in force when the
// interstitial appears. onFullAdClosed or cleanRewardedCallbacks lifts it.
void MobileAdsLibrary::doShowFullAd(std::string_view placement) {
    setIsShowAppOpenAds(false);
    Jni::call(mJavaClassName, "doShowFullAd", placement);
}

void MobileAdsLibrary::showRewardedAd(std::string_view, std::string_view) {
    onRewardedViewed();
}

// The callback runs before the banner is updated, so a setBannerVisible call inside it decides
// what is sent last.
void MobileAdsLibrary::endFullScreenAd(Callback<>& slot) {
    fire(slot);
    updateBannerVisible();
    setIsShowAppOpenAds(true);
}

void MobileAdsLibrary::onFullAdClosed() {
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("ad_inter_show_success");
    endFullScreenAd(fullAdClosedCallback);
}

// Reached from the Java report and directly from showRewardedAd. In the second case the callback
// runs before showRewardedAd returns, so the slot has to be filled beforehand.
void MobileAdsLibrary::onRewardedViewed() {
    endFullScreenAd(rewardedViewedCallback);
}

void MobileAdsLibrary::onRewardedCanceled() {
    endFullScreenAd(rewardedCanceledCallback);
}

void MobileAdsLibrary::onRewardedAdLoaded() {
    fire(rewardedAdLoadedCallback);
    // Posted even when the slot was empty.
    postNotification(notice::kChangeVideoVisible);
}

void MobileAdsLibrary::onVideoFullAdViewed() {
    fire(videoFullAdViewedCallback);
}

void MobileAdsLibrary::onVideoFullAdCanceled() {
    fire(videoFullAdCanceledCallback);
}

void MobileAdsLibrary::onAppOpenAdsCompleted() {
    fire(appOpenAdsCompletedCallback);
}

void MobileAdsLibrary::onNativeAppOpenAdsClose() {
    updateBannerVisible();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onBannerShow(JNIEnv*, jclass) {
    // The flag is set before the notification, so observers that read it already see true.
    MobileAdsLibrary::getInstance()->setIsBannerShow(true);
    postNotification(notice::kOnBannerShow);
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onFullAdClosed();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onRewardedViewed();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onRewardedCanceled();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onRewardedAdLoaded();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdViewed(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onVideoFullAdViewed();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdCanceled(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onVideoFullAdCanceled();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onAppOpenAdsCompleted();
}

void Java_cn_tonvale_toolkit_AdmobLibrary_onNativeAppOpenAdsClose(JNIEnv*, jclass) {
    MobileAdsLibrary::getInstance()->onNativeAppOpenAdsClose();
}
