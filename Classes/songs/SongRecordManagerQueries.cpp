// Counting and choosing among the records.
#include "songs/SongRecordManager.h"

#include <algorithm>

#include "core/Random.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"
#include "songs/SongIds.h"
#include "songs/SongRecordModel.h"

namespace {

using Record = SongRecordModel;

// select keeps the first matches in list order, so this limit decides which songs the random pick
// can draw: a song that matches after 100 others is out of the draw.
constexpr std::size_t kPlayCandidates = 100;
constexpr std::size_t kUnlockCandidates = 20;
constexpr std::size_t kRecommendCandidates = 30;
// Compared with mFailStreak: at 2 fails nothing is suggested, at 3 the search for an easier song
// begins.
constexpr int kFailsBeforeEasierSong = 3;

// A song unlocked by level, or by another type not listed here, is not for sale.
bool isForSale(const Record& record) {
    const SONG_UNLOCK_TYPE type = record.getUnlockType();
    return type == kSongUnlockCoins || type == kSongUnlockDiamonds || type == kSongUnlockVideo;
}

/// Still locked, and the player has at least half of its price.
bool isWithinReach(const Record& record, bool hasVideo) {
    if (record.getIsUnlcoked()) return false;
    switch (record.getUnlockType()) {
        // 2LL makes the product 64 bits wide, so doubling a large purse cannot overflow int. With
        // 250 coins a price of 500 is within reach and 501 is not.
        case kSongUnlockCoins: return record.getUnlockVal() <= 2LL * GameData::getInstance()->getGoldNum();
        case kSongUnlockDiamonds: return record.getUnlockVal() <= 2LL * GameData::getInstance()->getDiamondNum();
        // There is no price to halve here; what counts is whether the caller can offer a video.
        case kSongUnlockVideo: return hasVideo;
        default: return false;
    }
}

// Keeps Random::pick from being given an empty list; null tells the caller that nothing matched.
Record* anyOf(const SongRecordManager::Records& candidates) {
    return candidates.empty() ? nullptr : Random::pick(candidates);
}

}  // namespace

// Keeps list order. The size is tested before the predicate, so isWanted is no longer called once
// the limit is reached.
SongRecordManager::Records SongRecordManager::select(const Callback<bool(const Record&)>& isWanted,
                                                     std::size_t limit) const {
    Records selected;
    for (Record* record : mRecords) {
        if (selected.size() < limit && isWanted(*record)) selected.push_back(record);
    }
    return selected;
}

SongRecordModel* SongRecordManager::getFirstSong() const {
    const Records trials = select(&Record::getIsTrial);
    if (!trials.empty()) return trials.front();
    return mRecords.empty() ? nullptr : mRecords.front().get();
}

// Walks the list as a ring from the song with this id and returns the first record that passes, or
// null after a full round.
SongRecordModel* SongRecordManager::getNextSong(int id, bool forward, bool skipLocked) const {
    const auto start = std::ranges::find(mRecords, id, [](const Record* record) { return record->getID(); });
    // An unknown id yields the first record without putting it through the tests below.
    if (start == mRecords.end()) return mRecords.empty() ? nullptr : mRecords.front().get();

    const int count = getRecordCount();
    for (int step = 1; step <= count; ++step) {
        // Going back adds count - step instead of subtracting step, so the sum stays non-negative
        // and % gives a valid index. With 5 records, start 1 and step 2 backward: (1 + 3) % 5 = 4.
        // The last step, equal to count, lands on the start itself.
        Record* record = mRecords[(start - mRecords.begin() + (forward ? step : count - step)) % count];
        if (record->getAll() == 0 || (skipLocked && record->getID() == songId::kAlwaysOpen)) return record;
    }
    return nullptr;
}

SongRecordManager::Records SongRecordManager::getRecordsByLevel(int level) const {
    return select(
        [=](auto& record) { return record.getUnlockType() == kSongUnlockLevel && record.getUnlockVal() == level; });
}

int SongRecordManager::getPlayedSongCount() const {
    return static_cast<int>(select([](auto& record) { return record.getPlayStartTimes() > 0; }).size());
}

// A record with exactly this many crowns counts too. Crowns are those of the current difficulty,
// so the result changes with it.
int SongRecordManager::getRecordCountMoreThanCrown(int crowns) const {
    return static_cast<int>(select([=](auto& record) { return record.getCrownCount() >= crowns; }).size());
}

int SongRecordManager::getBestScore() const {
    int best = 0;
    // Without a known difficulty the result stays 0; there is no fallback to easy here, unlike in
    // SongRecordModel::getNewBestScore.
    if (const auto difficulty = currentSongDifficulty()) {
        for (const Record* record : mRecords) best = std::max(best, record->getBestScoreAt(*difficulty));
    }
    return best;
}

bool SongRecordManager::hasSongUnlockNotPlayed() const {
    return !select([](auto& record) { return record.isAvailableForPlay() && record.getPlayStartTimes() < 1; }).empty();
}

bool SongRecordManager::hasAnySongLiked() const {
    return !select(&Record::getIsLiked).empty();
}

// Draws among locked songs, not playable ones: those the player could at least half pay for, and
// video songs while a rewarded ad is loaded.
SongRecordModel* SongRecordManager::getRandomSongForPlay() const {
    const bool hasVideo = MobileAdsLibrary::getInstance()->isRewardedAdLoaded();
    return anyOf(select([=](auto& record) { return isWithinReach(record, hasVideo); }, kPlayCandidates));
}

// Unlike getRandomSongForPlay, this ignores what the player owns.
SongRecordModel* SongRecordManager::getRandomSongForUnlock() const {
    return anyOf(select([](auto& record) { return isForSale(record) && !record.getIsUnlcoked(); }, kUnlockCandidates));
}

SongRecordManager::Records SongRecordManager::getNextRewardSongs(int count) const {
    Records songs = select([](auto& record) { return isForSale(record) && !record.isAvailableForPlay(); });
    // Shuffled before the cut; the other way round, the same songs at the head of the list would
    // come back each time.
    Random::shuffle(songs);
    // The clamp keeps resize from growing the list with null entries when count exceeds the
    // matches, and turns a negative count into none.
    songs.resize(std::clamp(count, 0, static_cast<int>(songs.size())));
    return songs;
}

SongRecordModel* SongRecordManager::getRecommendSongAtGameOver(int tiles) const {
    const Record* played = mCurPlaySong;
    if (!played) return nullptr;

    if (played->getCrownCountByTiles(tiles) >= kCrownsOfSuccess) {
        // Call this before the run is raised into the record. Afterwards the stored crowns would
        // include this run, and a first success would return null here.
        if (played->getCrownCount() >= kCrownsOfSuccess) return nullptr;
        // Passing true lets video songs in without asking whether an ad is loaded.
        return anyOf(select([](auto& record) { return isWithinReach(record, true); }, kRecommendCandidates));
    }
    if (mFailStreak < kFailsBeforeEasierSong) return nullptr;
    // The tempo must be strictly lower, while the hard type may be equal.
    const auto isEasier = [played](const Record& record) {
        return record.getID() != played->getID() && record.isAvailableForPlay() &&
               record.getHardType() <= played->getHardType() && record.getBPM() < played->getBPM();
    };
    return anyOf(select(isEasier, kRecommendCandidates));
}
