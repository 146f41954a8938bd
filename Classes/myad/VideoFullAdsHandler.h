// Takes one rewarded interstitial from the request to its outcome, behind a layer that takes every touch.
//  - Each outcome runs its callback once, 0.1 s after the report, and then drops both callbacks; a later report of
//    the Java part finds nothing to run.
//  - Without a loaded ad, or when the touch layer's five seconds run out first, the outcome is a cancel.
#pragma once

#include <string_view>

#include "core/Actor.h"
#include "core/Property.h"

class VideoFullAdsHandler : public Actor {
public:
    using Handler = Callback<void(Ref* sender)>;

    static VideoFullAdsHandler* getInstance();

    PROPERTY(Handler, VideoFullRewardCallback);
    PROPERTY(Handler, VideoFullCancelCallback);

    void showVideoFullAds(const Handler& reward, const Handler& cancel, std::string_view placement);
    void afterVideoFullAdsViewed(float seconds);
    void afterVideoFullAdsCanceld(float seconds);
    void cleanVideoFullCallbacks();

private:
    void finish(std::string_view event, Handler& outcome);

    static VideoFullAdsHandler* _instance;
};
