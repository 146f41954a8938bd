/*
 * Loads the economy's settings into properties when the singleton is first asked for, and offers
 * them to the rest of the game from memory. Plain values are copied key by key, while lists go
 * through readTable(), which gives them a fixed length. Each length has to be read before the list
 * that depends on it.
 */
#include "player/GameInitManager.h"

#include <algorithm>

#include "io/Files.h"
#include "io/Json.h"

namespace {

constexpr int kMaxTableSize = 1000;

/// `size` entries; those that the array lacks are 0.
std::vector<int> readTable(const Json::Value& array, int size) {
    // The clamp comes before the vector is made, because a negative size would convert to a huge
    // unsigned one. A mistaken large size is held to 1000 entries.
    std::vector<int> table(std::clamp(size, 0, kMaxTableSize));
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = array.at(i).asInt();
    return table;
}

}  // namespace

GameInitManager* GameInitManager::getInstance() {
    // The object is never deleted, so the pointer stays good until the process ends.
    static auto* instance = new GameInitManager;
    return instance;
}

GameInitManager::GameInitManager() {
    const Json::Value root = Json::load("data/init.json", Files::kTextLimit);

    mIsImageEncrypted = root["img_encrypt"].asBool();
    mIsSongListEncrypted = root["song_list_encrypt"].asBool();
    mIsSongDataEncrypted = root["song_data_encrypt"].asBool();

    mGoldForFirstPlay = root["gold_for_first_play"].asInt();
    mDiamondForFirstPlay = root["diamond_for_first_play"].asInt();
    mDiamondForAds = root["diamond_for_ads"].asInt();
    mGoldForAds = root["gold_for_ads"].asInt();
    mGoldForSignInInit = root["gold_for_signin_init"].asInt();
    mGoldForSignInACC = root["gold_for_signin_acc"].asInt();
    mGoldForSignInMAX = root["gold_for_signin_max"].asInt();
    mDiamondForSignInInit = root["diamond_for_signin_init"].asInt();
    mDiamondForSignInACC = root["diamond_for_signin_acc"].asInt();
    mDiamondForSignInMAX = root["diamond_for_signin_max"].asInt();

    mGoldForWinBattle = root["gold_for_win_battle"].asInt();
    mGoldForLoseBattle = root["gold_for_lose_battle"].asInt();
    mDiamondForWinBattle = root["diamond_for_win_battle"].asInt();
    mScoreForWinBattle = root["score_for_win_battle"].asInt();

    mReviveDownTimeSec = root["revive_downtime_sec"].asInt();
    mReviveMAXTimes = root["revive_max_times"].asInt();
    mRevivieScoreLeast = root["revive_score_least"].asInt();
    mRevivieTwiceScoreLeast = root["revive_twice_score_least"].asInt();
    // The table has one cost for each revive. With three revives and the list [5, 10] it becomes
    // 5, 10, 0.
    mReviveDiamondCosts = readTable(root["revive_diamond_cost"], mReviveMAXTimes);

    // The count is clamped here as well as in readTable(), so it equals the length of both lottery
    // tables and can serve as the bound for indexing them.
    mLotteryRewardCount = std::clamp(root["lottery_reward_count"].asInt(), 0, kMaxTableSize);
    mLotteryRewardTypes = readTable(root["lottery_reward_type"], mLotteryRewardCount);
    mLotteryRewardValues = readTable(root["lottery_reward_val"], mLotteryRewardCount);
}
