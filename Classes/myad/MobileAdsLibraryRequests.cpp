// The requests that only pass through to the Java part.
#include "myad/MobileAdsLibrary.h"

#include "jni/Jni.h"

// The method name crosses as text and has to match the Java method exactly; the compiler checks
// neither the name nor the argument types.
void MobileAdsLibrary::initializeMobileAdsUIThread() {
    Jni::call(mJavaClassName, "initializeMobileAdsUIThread");
}

void MobileAdsLibrary::initializeMobileAds() {
    Jni::call(mJavaClassName, "initializeMobileAds");
}

// The template argument names the expected Java return type, here a boolean.
bool MobileAdsLibrary::isPrivacySettingsEnabled() const {
    return Jni::call<bool>(mJavaClassName, "isPrivacySettingsEnabled");
}

void MobileAdsLibrary::showPrivacyOptions() {
    Jni::call(mJavaClassName, "showPrivacyOptions");
}

// When a banner appears, the report onBannerShow sets IsBannerShow and posts a notification.
void MobileAdsLibrary::requestBannerAds() {
    Jni::call(mJavaClassName, "requestBannerAds");
}

void MobileAdsLibrary::pauseRequestBannerAd() {
    Jni::call(mJavaClassName, "pauseRequestBannerAd");
}

void MobileAdsLibrary::resumeRequestBannerAd() {
    Jni::call(mJavaClassName, "resumeRequestBannerAd");
}

// The Java method has a different name here, getIsBannerLoaded, so a search for the C++ name will
// not find it.
bool MobileAdsLibrary::isBannerAdLoaded() const {
    return Jni::call<bool>(mJavaClassName, "getIsBannerLoaded");
}

bool MobileAdsLibrary::getBannerIsTop() const {
    return Jni::call<bool>(mJavaClassName, "getBannerIsTop");
}

// The position is kept on the Java side alone: nothing is stored here, and getBannerIsTop asks for
// it again.
void MobileAdsLibrary::setBannerIsTop(bool top) {
    Jni::call(mJavaClassName, "setBannerIsTop", top);
}

float MobileAdsLibrary::getBannerHeight() const {
    return Jni::call<float>(mJavaClassName, "getBannerHeight");
}

// The number passes through unchanged, so its meaning is set by the Java method.
void MobileAdsLibrary::setHorizontalAlignment(int alignment) {
    Jni::call(mJavaClassName, "setHorizontalAlignment", alignment);
}

void MobileAdsLibrary::requestFullAds() {
    Jni::call(mJavaClassName, "requestFullAds");
}

void MobileAdsLibrary::pauseRequestFullAd() {
    Jni::call(mJavaClassName, "pauseRequestFullAd");
}

void MobileAdsLibrary::resumeRequestFullAd() {
    Jni::call(mJavaClassName, "resumeRequestFullAd");
}

bool MobileAdsLibrary::isFullAdLoaded() const {
    return Jni::call<bool>(mJavaClassName, "isFullAdLoaded");
}

// Asks Java each time instead of following doShowFullAd and onFullAdClosed, which record no
// showing state.
bool MobileAdsLibrary::isFullAdShow() const {
    return Jni::call<bool>(mJavaClassName, "isFullAdShow");
}

// Still reaches Java, although isRewardedAdLoaded and showRewardedAd of this class answer without
// it.
void MobileAdsLibrary::requestRewardedAds() {
    Jni::call(mJavaClassName, "requestRewardedAds");
}

void MobileAdsLibrary::pauseRequestRewardedAd() {
    Jni::call(mJavaClassName, "pauseRequestRewardedAd");
}

void MobileAdsLibrary::resumeRequestRewardedAd() {
    Jni::call(mJavaClassName, "resumeRequestRewardedAd");
}

bool MobileAdsLibrary::isRewardedAdShow() const {
    return Jni::call<bool>(mJavaClassName, "isRewardedAdShow");
}

void MobileAdsLibrary::requestVideoFullAds() {
    Jni::call(mJavaClassName, "requestVideoFullAds");
}

bool MobileAdsLibrary::isVideoFullAdLoaded() const {
    return Jni::call<bool>(mJavaClassName, "isVideoFullAdLoaded");
}

// Store videoFullAdViewedCallback and videoFullAdCanceledCallback before this call. Their reports
// only run the slots and leave the banner and the app-open setting alone.
void MobileAdsLibrary::showVideoFullAds(std::string_view placement) {
    Jni::call(mJavaClassName, "showVideoFullAds", placement);
}

// The end is reported through onAppOpenAdsCompleted, which runs its slot once, so store that
// callback first.
void MobileAdsLibrary::showAppOpenAds() {
    Jni::call(mJavaClassName, "showAppOpenAds");
}

// No copy is kept on this side, so the last call wins. doShowFullAd sends false; endFullScreenAd
// and cleanRewardedCallbacks send true.
void MobileAdsLibrary::setIsShowAppOpenAds(bool allow) {
    Jni::call(mJavaClassName, "setIsShowAppOpenAds", allow);
}

void MobileAdsLibrary::setIsScreenOutAds(bool screenOut) {
    Jni::call(mJavaClassName, "setIsScreenOutAds", screenOut);
}
