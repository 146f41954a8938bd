// The player's level, 1 to 200, derived from the stored experience and the rows of "data/level_list.json".
#pragma once

#include <array>

#include "core/Property.h"
#include "core/Ref.h"

class LevelInfoModel {
public:
    PROPERTY(int, LevelIndex);
    /// What it takes to pass from this level to the next.
    PROPERTY(int, UpgradeXP);
    /// The cap on what one game's score earns.
    PROPERTY(int, MaxRewardedXP);
    PROPERTY(int, Star1RewardXP);
    PROPERTY(int, Star2RewardXP);
    PROPERTY(int, Star3RewardXP);
    PROPERTY(float, XPRewardPerScore);
};

class LevelInfoManager : public Ref {
public:
    static constexpr int kMaxLevel = 200;

    static LevelInfoManager* getInstance();
    void init();

    PROPERTY(int, LevelNum, 1);
    int getNextLevelTotalXP() const;
    /// At most getNextLevelTotalXP().
    int getNextLevelCurrentXP() const;
    int getLevelUpRewardGold(int level) const;
    int getLevelUpRewardDiamond(int /*level*/) const { return 3; }

    /// Whether the level rose, which it does by at most one a call.
    bool addLevelXPValue(int amount);
    /// What a result earns: for its score, and for each of the first three crowns that it adds.
    int getXPRewardByScore(int level, int score, int newCrowns, int oldCrowns) const;

private:
    void loadLevels();
    void updateLevelByXP();

    std::array<LevelInfoModel, kMaxLevel> mLevels;
    int mTotalXP = 0;
    int mCurrentXP = 0;
};
