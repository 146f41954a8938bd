// The day's reward: each new day takes the next usable entry of the reward list.
#include "player/LevelWordsManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Random.h"
#include "io/Files.h"
#include "io/Json.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr char kIndexKey[] = "LAST_STORE_WORDS_REWARDINDEX";
constexpr char kTypeKey[] = "LAST_STORE_WORDS_REWARD_TYPE";
constexpr char kValueKey[] = "LAST_STORE_WORDS_REWARD_VALUE";
// These ids are never given as a reward, even when they meet every other condition.
constexpr int kReservedSongs[] = {2087, 2137, 2138, 2139};

/// Listed, and under no special lock or offer.
bool isOrdinary(const SongInfo& song) {
    // A lock price counts as none when it is either empty or "0".
    const std::string& spend = song.getLockSpend();
    return !song.getIsRemoved() && song.getOrgIsLock() == 0 && song.getIsLock() == 0 && song.getIconType() >= 1 &&
           song.getAll() == 0 && (spend.empty() || spend == "0");
}

}  // namespace

void LevelWordsManager::refreshReward() {
    createReward(false);
}

void LevelWordsManager::createReward(bool newDay) {
    GameData* data = GameData::getInstance();
    // Starts from the saved pair. It is replaced on a new day or when the type is 0, which no
    // reward uses; otherwise it is only checked.
    mReward = {data->getIntegerForKey(kTypeKey), data->getIntegerForKey(kValueKey)};
    if (newDay || mReward.type == 0) {
        mReward = drawReward(newDay);
    } else if (!isValid(mReward)) {
        Log::info("LevelWordsManager::createReward invalid cached reward type={} value={}, use coins", mReward.type,
                  mReward.value);
        // A saved reward that no longer fits becomes the default 200 coins, not a fresh draw, so
        // the place in the reward list does not move.
        mReward = {};
    }
    // Written back in every case, so that a replacement is what the next refresh finds.
    data->setIntegerForKey(kTypeKey, mReward.type);
    data->setIntegerForKey(kValueKey, mReward.value);
    Log::info("LevelWordsManager::createReward newDay={:d} type={} value={}", newDay, mReward.type, mReward.value);
}

LevelWordsManager::Reward LevelWordsManager::drawReward(bool newDay) const {
    GameData* data = GameData::getInstance();
    const std::vector<Json::Value> entries = Json::load("data/level_words_reward.json", Files::kTextLimit).items();
    const int last = data->getIntegerForKey(kIndexKey, -1);
    // If the last entry used was 4, a new day starts at 5, while a redraw on the same day starts
    // at 4 again. Without an earlier entry both start at 0. The sum is 64 bits wide, so adding 1
    // cannot overflow.
    const std::int64_t start = last < 0 ? 0 : std::int64_t{last} + (newDay ? 1 : 0);
    for (std::int64_t visited = 0; visited < std::ssize(entries); ++visited) {
        // Goes around the list at most once: with 7 entries and a start of 6 the order is 6, 0, 1
        // and so on. An empty list never gets here, so there is no division by zero.
        const std::int64_t index = (start + visited) % std::ssize(entries);
        const Json::Value type = entries[index]["type"], value = entries[index]["value"];
        if (!type.isInt() || !value.isInt()) continue;
        const Reward listed{type.asInt(), value.asInt()};
        // A song entry passes whatever its value, because drawSong() chooses the id itself. Coins
        // and guns have to be valid as listed, or the next entry is tried.
        if (listed.type != kSong && !isValid(listed)) continue;
        // Saves the entry really used, not the starting point, so skipped entries are not visited
        // again the next day.
        data->setIntegerForKey(kIndexKey, index);
        return listed.type == kSong ? drawSong() : listed;
    }
    // No entry was usable. The place in the list stays as it was and the day pays the default
    // coins.
    data->setIntegerForKey(kIndexKey, last);
    return {};
}

LevelWordsManager::Reward LevelWordsManager::drawSong() const {
    std::vector<int> candidates;
    for (const SongRecordModel* record : SongRecordManager::getInstance()->getRecords()) {
        if (isRewardSongAvailable(record->getID())) candidates.push_back(record->getID());
    }
    // The 0 is only for the log; without candidates the method gives the default coins, so the day
    // still has a reward.
    const int selected = candidates.empty() ? 0 : Random::pick(candidates);
    Log::info("LevelWordsManager::createReward song candidates={} selected={}", candidates.size(), selected);
    return candidates.empty() ? Reward{} : Reward{kSong, selected};
}

bool LevelWordsManager::isValid(Reward reward) const {
    switch (reward.type) {
        case kCoins: return reward.value > 0;
        case kSong: return isRewardSongAvailable(reward.value);
        case kGun: return SongManager::getInstance()->findGun(reward.value) != nullptr;
        default: return false;
    }
}

bool LevelWordsManager::isRewardSongAvailable(int songId) const {
    const SongRecordManager* records = SongRecordManager::getInstance();
    const SongModel* song = SongManager::getInstance()->getSongByID(songId);
    const SongRecordModel* record = records->getRecord(songId);
    // The null checks come before the two isOrdinary() calls, which dereference the pointers. The
    // song and its record each carry their own lock fields, so both must pass.
    if (songId < 1 || !song || !record || !isOrdinary(*song) || !isOrdinary(*record)) return false;
    if (std::ranges::count(kReservedSongs, songId) > 0) return false;
    // Only unlock types 1 to 3 qualify, and an unlock noted in either place rules the song out, so
    // the reward is not one the player already has.
    return song->getUnlockType() >= 1 && song->getUnlockType() <= 3 && !records->getUnlock(songId) &&
           !record->isSongUnlock();
}
