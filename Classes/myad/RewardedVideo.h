// What every screen does that pays for a video:
//     playRewardedVideo(this, {.scenario = "COIN_2", .placement = "home;coin", .onReward = [this] { addCoins(); }});
#pragma once

#include <string>

#include "core/Callback.h"

class Actor;

struct RewardedVideo {
    std::string scenario;
    std::string placement;
    /// Runs once the mask is up, before the video is asked for.
    Callback<> onStart;
    Callback<> onReward;
    Callback<> onFailure;
    float pollInterval = 0.5f;
    /// The video pauses the music; this resumes it, if sound is on, before the outcome is reported.
    bool resumeMusic = true;
};

/// Raises the touch mask, asks for the video and polls for its result on a timer of `owner`. The mask is gone by the
/// time onReward or onFailure runs. If the owner goes first, neither runs, so both may capture it.
/// False, and nothing happens, while the mask of another video is up.
bool playRewardedVideo(Actor* owner, RewardedVideo video);
