// The bridge to the advertising software of the Java part.
//  - A flow stores a callback in one of the slots before it asks for an ad. The report empties the slot and then runs
//    the callback, so it runs at most once and may clean up after itself.
//  - Rewarded videos never reach the Java part: one is always loaded, and it counts as watched at once.
#pragma once

#include <string>
#include <string_view>

#include "core/Callback.h"
#include "core/Property.h"
#include "core/Ref.h"
#include "myad/JavaClasses.h"

class MobileAdsLibrary : public Ref {
public:
    static MobileAdsLibrary* getInstance();

    PROPERTY(bool, IsBannerShow, false);
    PROPERTY(std::string, JavaClassName, JavaClass::kAds);

    Callback<> fullAdClosedCallback;
    Callback<> rewardedAdLoadedCallback;
    Callback<> rewardedViewedCallback;
    Callback<> rewardedCanceledCallback;
    Callback<> videoFullAdViewedCallback;
    Callback<> videoFullAdCanceledCallback;
    Callback<> appOpenAdsCompletedCallback;
    /// Empties every slot but the two of the rewarded interstitial, and allows app-open ads again.
    void cleanRewardedCallbacks();

    void initializeMobileAdsUIThread();
    void initializeMobileAds();
    bool isPrivacySettingsEnabled() const;
    void showPrivacyOptions();

    // The banner.
    void requestBannerAds();
    void pauseRequestBannerAd();
    void resumeRequestBannerAd();
    bool isBannerAdLoaded() const;
    bool getBannerIsTop() const;
    void setBannerIsTop(bool top);
    void setBannerVisible(bool visible);
    void updateBannerVisible();
    float getBannerHeight() const;
    void setHorizontalAlignment(int alignment);

    // Interstitials.
    void requestFullAds();
    void pauseRequestFullAd();
    void resumeRequestFullAd();
    bool isFullAdLoaded() const;
    bool isFullAdShow() const;
    void doShowFullAd(std::string_view placement);
    void onFullAdClosed();

    // Rewarded videos. Tests override the two virtual functions to stand for a network that is slow or fails.
    void requestRewardedAds();
    void pauseRequestRewardedAd();
    void resumeRequestRewardedAd();
    virtual bool isRewardedAdLoaded() const { return true; }
    bool isRewardedAdShow() const;
    virtual void showRewardedAd(std::string_view scenario, std::string_view placement);
    void onRewardedAdLoaded();
    void onRewardedViewed();
    void onRewardedCanceled();

    // Rewarded interstitials.
    void requestVideoFullAds();
    bool isVideoFullAdLoaded() const;
    void showVideoFullAds(std::string_view placement);
    void onVideoFullAdViewed();
    void onVideoFullAdCanceled();

    // App-open ads.
    void showAppOpenAds();
    void setIsShowAppOpenAds(bool allow);
    void setIsScreenOutAds(bool screenOut);
    void onAppOpenAdsCompleted();
    void onNativeAppOpenAdsClose();

    // There are no native banners.
    void showNativeBanner(bool) {}
    void hideNativeBanner() {}
    void onLoadNativeAds(bool) {}
    void setVerticalGravity(int) {}
    float getNativeBannerHeight() const { return 0; }

private:
    void endFullScreenAd(Callback<>& slot);

    bool mBannerVisible = false;
};
