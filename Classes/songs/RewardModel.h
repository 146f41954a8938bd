/*
 * Declares a reward row as properties with non-zero defaults; its type enum names no values, so
 * any int can be cast to it.
 */
#pragma once

#include "songs/BaseDataModel.h"

enum Reward_UNLOCK_TYPE : int {};

/// A row of "data/reward.csv".
class RewardModel : public BaseDataModel {
public:
    PROPERTY(int, RewardIndex, 1);
    PROPERTY(int, RewardId, 1);
    PROPERTY(Reward_UNLOCK_TYPE, RewardType, 1);
    PROPERTY(int, RewardGold, 100);
    PROPERTY(int, RewardSkin, 1);
    PROPERTY(int, RewardGun, 1);
    PROPERTY(int, RewardSong, 1);
    PROPERTY(int, RewardCount, 1000);
};
