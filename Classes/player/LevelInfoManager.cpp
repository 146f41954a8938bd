/*
 * Turns one stored number, the total experience, into a level and the experience held within it.
 * At first use the level rows are loaded and the total is spent on them level by level; the level
 * itself is not saved. During play addLevelXPValue() moves the total and the current amount
 * together and saves the total, while getXPRewardByScore() only works out an amount and leaves
 * adding it to the caller.
 */
#include "player/LevelInfoManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "io/Files.h"
#include "io/Json.h"
#include "player/GameData.h"

namespace {

constexpr char kTotalXPKey[] = "xp_sec";

int toAmount(double amount) {
    // The limits are applied while the amount is still a double, because casting one outside the
    // range of int is undefined.
    return static_cast<int>(std::clamp<double>(amount, 0, std::numeric_limits<int>::max()));
}

LevelInfoModel readLevel(const Json::Value& row, int level) {
    LevelInfoModel model;
    model.setLevelIndex(level);
    // A negative cost becomes 0, so that paying for a level can never add experience.
    model.setUpgradeXP(toAmount(row["upgrade_xp"].asInt()));
    model.setMaxRewardedXP(row["max_xp"].asInt());
    model.setStar1RewardXP(row["star1_xp"].asInt());
    model.setStar2RewardXP(row["star2_xp"].asInt());
    model.setStar3RewardXP(row["star3_xp"].asInt());
    model.setXPRewardPerScore(row["score_xp"].asFloat());
    return model;
}

}  // namespace

LevelInfoManager* LevelInfoManager::getInstance() {
    static auto* instance = [] {
        auto* manager = new LevelInfoManager;
        manager->init();
        return manager;
    }();
    return instance;
}

void LevelInfoManager::init() {
    // The rows must be in place before updateLevelByXP(), which reads the cost of each level from
    // them.
    loadLevels();
    mTotalXP = toAmount(GameData::getInstance()->loadIntDataByKey(kTotalXPKey));
    updateLevelByXP();
}

void LevelInfoManager::loadLevels() {
    const std::vector<Json::Value> rows = Json::load("data/level_list.json", Files::kTextLimit).items();
    // A short list repeats its last row; without a list every row is zero.
    Json::Value row;
    for (int i = 0; i < kMaxLevel; ++i) {
        if (i < std::ssize(rows)) row = rows[i];
        mLevels[i] = readLevel(row, i + 1);
    }
}

void LevelInfoManager::updateLevelByXP() {
    mCurrentXP = mTotalXP;
    // With costs of 100 and 150 for the first two levels, a total of 220 pays the 100 and ends at
    // level 2 with 120 in hand. At level 200 the loop stops and the rest stays in mCurrentXP.
    for (mLevelNum = 1; mLevelNum < kMaxLevel && mCurrentXP > getNextLevelTotalXP(); ++mLevelNum) {
        mCurrentXP -= getNextLevelTotalXP();
    }
}

int LevelInfoManager::getNextLevelTotalXP() const {
    // Levels count from 1 and the array from 0, hence the minus one. Levels beyond the last use
    // the last row.
    return mLevelNum < 1 ? 0 : mLevels[std::min(mLevelNum, kMaxLevel) - 1].getUpgradeXP();
}

int LevelInfoManager::getNextLevelCurrentXP() const {
    return std::min(mCurrentXP, getNextLevelTotalXP());
}

int LevelInfoManager::getLevelUpRewardGold(int level) const {
    // Level 1 gives 100 and each level 10 more, up to 500 from level 41 on.
    return toAmount(std::min(10.0 * level + 90, 500.0));
}

bool LevelInfoManager::addLevelXPValue(int amount) {
    // Added as doubles, so that a sum too large for an int stops at the maximum instead of
    // overflowing.
    mTotalXP = toAmount(static_cast<double>(mTotalXP) + amount);
    mCurrentXP = toAmount(static_cast<double>(mCurrentXP) + amount);
    GameData::getInstance()->saveDataByKeyValue(kTotalXPKey, mTotalXP);
    if (mLevelNum >= kMaxLevel || mCurrentXP < getNextLevelTotalXP()) return false;
    // What is left over stays for later calls. With 90 held, a cost of 100 and 300 added, the
    // level rises once and 290 remains.
    mCurrentXP -= getNextLevelTotalXP();
    ++mLevelNum;
    return true;
}

int LevelInfoManager::getXPRewardByScore(int level, int score, int newCrowns, int oldCrowns) const {
    if (level < 1 || level > kMaxLevel) return 0;
    const LevelInfoModel& row = mLevels[level - 1];
    const float forScore = std::ceil(row.getXPRewardPerScore() * static_cast<float>(score));
    // The cap covers the score's part only; crown bonuses come on top. At 0.01 a point, a score of
    // 1250 gives 12.5, rounded up to 13 before the cap.
    double reward = std::min<double>(forScore, row.getMaxRewardedXP());
    const std::array bonuses{row.getStar1RewardXP(), row.getStar2RewardXP(), row.getStar3RewardXP()};
    // Going from 1 crown to 3 pays the second and third bonus. Equal or fewer crowns pay nothing,
    // nor does a negative old count, and crowns beyond the third have no bonus to index.
    for (int held = oldCrowns; held >= 0 && held < std::min<int>(newCrowns, bonuses.size()); ++held) {
        reward += bonuses[held];
    }
    return toAmount(reward);
}
