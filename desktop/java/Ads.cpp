// No ad is ever loaded, and one that is asked for all the same ends at once.
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"

namespace {

// The ad ends inside the very call that asked for it: the handler hands report straight to
// callNative, without the wait of a frame that reply adds in Account.cpp. The placement is ignored
// but stays a parameter, as it belongs to the method's signature.
auto endingWith(void (*report)(JNIEnv*, jclass)) {
    return [report](const std::string& /*placement*/) { JavaVm::get().callNative(report); };
}

}  // namespace

void JavaPart::defineAds() {
    JavaClassDefinition& ads = JavaVm::get().define(JavaClass::kAds);
    ads.method("doShowFullAd", endingWith(Java_cn_tonvale_toolkit_AdmobLibrary_onInterstitialClosed))
        .method("showVideoFullAds", endingWith(Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdCanceled))
        .constant("getBannerHeight", 0.0f)
        .ignore<int>("setHorizontalAlignment");

    for (const char* question : {"isPrivacySettingsEnabled", "getBannerIsTop", "getIsBannerLoaded", "isFullAdLoaded",
                                 "isFullAdShow", "isRewardedAdShow", "isVideoFullAdLoaded"}) {
        ads.constant(question, false);
    }
    // The type in ignore<bool> is part of what a lookup matches (findStaticMethod in JavaEnv.cpp),
    // so a setter that takes something else needs its own line, as setHorizontalAlignment has with
    // its int.
    for (const char* setter : {"setBannerIsTop", "setBannerVisible", "setIsShowAppOpenAds", "setIsScreenOutAds"}) {
        ads.ignore<bool>(setter);
    }
    for (const char* request : {"initializeMobileAdsUIThread", "initializeMobileAds", "showPrivacyOptions",
                                "requestBannerAds", "requestFullAds", "requestRewardedAds", "requestVideoFullAds",
                                "showAppOpenAds", "pauseRequestFullAd", "resumeRequestFullAd", "pauseRequestRewardedAd",
                                "resumeRequestRewardedAd", "pauseRequestBannerAd", "resumeRequestBannerAd"}) {
        ads.ignore(request);
    }
}
