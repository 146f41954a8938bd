// Takes an interstitial from the request to its continuation. No screen shows one at present; they only call
// cleanFullCallbacks() as they come and go.
#pragma once

#include <string_view>

#include "core/Actor.h"
#include "core/Property.h"

class FullAdsHandler : public Actor {
public:
    static FullAdsHandler* getInstance();

    PROPERTY(Callback<>, FullCancelCallback);
    PROPERTY(Callback<>, OnPopSceneCallback);

    /// Runs `continuation` shortly after the ad has closed, or shortly from now when there is none or it is skipped.
    void showFull(Callback<> continuation, bool skip, bool flag, std::string_view placement);
    void showAvailableFull(std::string_view placement);
    void afterCallAdsCanceld();
    void onCallAdsCanceld();

    /// Blocks all touches for a moment, then runs `continuation`.
    void onPopScene(Callback<> continuation);
    void onPopSceneCallback();

    /// Drops every pending step, and with them the result of a pending rewarded video.
    void cleanFullCallbacks();
};
