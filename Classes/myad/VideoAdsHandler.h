// Takes one rewarded video from the request to its result, which it leaves in GameData::getVideoCallbackNum().
// Screens use playRewardedVideo() (RewardedVideo.h); they come here only to drop a pending video when they leave.
#pragma once

#include <string>
#include <string_view>

#include "core/Callback.h"
#include "core/Property.h"
#include "core/Ref.h"

class MobileAdsLibrary;

class VideoAdsHandler : public Ref {
public:
    using Handler = Callback<void(Ref* sender)>;

    static VideoAdsHandler* getInstance();
    explicit VideoAdsHandler(MobileAdsLibrary& ads) : mAds(ads) {}

    /// Called once, just before the video shows. The other three are kept for their owners but never called.
    PROPERTY(Handler, VideoShowStartCallback);
    PROPERTY(Handler, VideoRewardedCallback);
    PROPERTY(Handler, VideoCancelCallback);
    PROPERTY(Handler, VideoTimeoutCallback);

    /// Waits behind a spinner, for five seconds at most, when no video is loaded.
    void showVideo(const Handler& rewarded, const Handler& cancel, std::string_view scenario,
                   std::string_view placement);
    void showAvailableVideo();
    void onVideoAdsLoaded();
    /// A later report of the Java part then changes nothing.
    void cleanVideoCallbacks();

private:
    void waitForLoad();
    void onViewed();
    void onFailed();
    void onTimeout();
    void finish(int result);
    void track(std::string_view event) const;

    MobileAdsLibrary& mAds;
    std::string mScenario = "Unknown";
    std::string mPlacement;
};
