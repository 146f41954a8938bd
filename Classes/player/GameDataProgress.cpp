// Counters, checkpoints, prompts and settings.
#include "player/GameData.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "myad/MobileAdsLibrary.h"
#include "player/DateStamp.h"

namespace {

constexpr int kMaxDifficulty = 40;
constexpr int kLastGentleCheckpoint = 19;
constexpr int kMaxGentleDifficulty = 9;
constexpr int kLeastBestScore = 19;

std::string starKey(int checkpoint) {
    return fmt::format("StarNum{}", checkpoint);
}

// Days run from 0 to 6. Anything else becomes 0, both when a day is stored and when it is read, so
// a bad saved value still gives a usable day.
int validSignInDay(int day) {
    return day >= 0 && day <= 6 ? day : 0;
}

}  // namespace

void GameData::addPlayNum() {
    // At the largest int the counter stays put, because adding one more would overflow a signed
    // value.
    if (getGamePlayNum() < std::numeric_limits<int>::max()) mGamePlayNum.set(getGamePlayNum() + 1);
}

void GameData::setCurCountBx(int points) {
    if (points >= 0) mCurCountBx.set(points);
}

void GameData::setMilestoneCount(Saved<int>& counter, int count) {
    // Exactly 2 goes through set(); every other count, 1 and 3 included, goes through
    // setInMemory() instead.
    if (count == 2) {
        counter.set(count);
    } else {
        counter.setInMemory(count);
    }
}

int GameData::getStarNum(int checkpoint) const {
    return getIntegerForKey(starKey(checkpoint));
}

void GameData::setStarNum(int checkpoint, int stars) {
    setIntegerForKey(starKey(checkpoint), stars);
}

void GameData::setCurCheckpointDifficulty(int step) {
    mCurCheckpointDifficulty = std::clamp(step, 0, kMaxDifficulty);
}

// Halves the current step, and unless halveOnly is set lets the score raise it. With step 30,
// score 2500 and checkpoint 10, half is 15, the score gives 25, and the limit for checkpoints up
// to 19 brings that down to 9. At checkpoint 20 it would stay 25.
void GameData::setCurCheckpointDifficultyRules(bool halveOnly, int score) {
    int step = mCurCheckpointDifficulty / 2;
    if (!halveOnly) {
        step = std::max(step, score / 100);
        if (getCurCheckpoint() <= kLastGentleCheckpoint) step = std::min(step, kMaxGentleDifficulty);
    }
    setCurCheckpointDifficulty(step);
}

int GameData::getPreAllBestScore() const {
    // The field keeps its own value; only the answer is raised to at least 19.
    return std::max(mPreAllBestScore, kLeastBestScore);
}

bool GameData::isShowRate() const {
    return !getIsRate() && mPassGameNumber > 0 && getEvaluationState() && !fullAdReady;
}

bool GameData::isShowSignIn() const {
    return getSignInState() && (getIsSignIn() || !getIsFirstGame());
}

int GameData::getCurSignInDay() const {
    return validSignInDay(mCurSignInDay.get());
}

void GameData::setCurSignInDay(int day) {
    mCurSignInDay.set(validSignInDay(day));
}

float GameData::getMovePosSc(int sensitivity) {
    // Sensitivity 0 gives 1.5. Values of -10 and below stop at 1, and values of 20 and above stop
    // at 2.5.
    return std::clamp(1 + 0.05f * (static_cast<float>(sensitivity) + 10), 1.0f, 2.5f);
}

bool GameData::isBannerAdLoaded() const {
    return MobileAdsLibrary::getInstance()->isBannerAdLoaded();
}

void GameData::RefreshBigWinUseGoldCount() {
    if (DateStamp::passDay(mRefreshBigWinUseGoldTime, mBigWinDays, mBigWinDaySeen.get())) {
        setBigWinUseGoldCount(0);
    }
}

bool GameData::passSlotMachinesDay() {
    return DateStamp::passDay(mRefreshSlotMachines, mSlotMachinesDays, mSlotMachinesDaySeen.get());
}
