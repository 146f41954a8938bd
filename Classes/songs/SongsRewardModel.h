#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// The one row of "data/song_reward.csv": the coins for finishing a song. "Plus" is the normal difficulty.
class SongsRewardModel : public BaseDataModel {
public:
    PROPERTY(std::string, RewardName);
    PROPERTY(int, RewardId);
    PROPERTY(int, EasyReward0Star);
    PROPERTY(int, EasyReward1Star);
    PROPERTY(int, EasyReward2Star);
    PROPERTY(int, EasyReward3Star);
    PROPERTY(int, HardReward0Star);
    PROPERTY(int, HardReward1Star);
    PROPERTY(int, HardReward2Star);
    PROPERTY(int, HardReward3Star);
    PROPERTY(int, PlusReward0Star);
    PROPERTY(int, PlusReward1Star);
    PROPERTY(int, PlusReward2Star);
    PROPERTY(int, PlusReward3Star);
    PROPERTY(int, ExpertReward0Star);
    PROPERTY(int, ExpertReward1Star);
    PROPERTY(int, ExpertReward2Star);
    PROPERTY(int, ExpertReward3Star);
};
