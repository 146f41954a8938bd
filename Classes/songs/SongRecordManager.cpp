// Building the records, finding them and saving them.
#include "songs/SongRecordManager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "app/Names.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "songs/KeepForFrame.h"
#include "songs/LevelSongGroupModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

/// The songs from 2161 on once had these ids, and inherit their records until they have their own.
constexpr int kFirstRenumberedId = 2161;
// Matched by position: 2161 inherits from 2105, 2162 from 2000, and so on up to 2169 from 2017.
// Reordering the list would give songs the wrong records.
constexpr int kFormerIds[] = {2105, 2000, 2028, 2003, 2023, 2002, 2027, 2024, 2017};

std::string keyOfRecord(int id) {
    return fmt::format("song_record_{}", id);
}

// From the store itself, because GameData asks for the records while it loads.
std::string storedTextOf(int id) {
    const std::string text = Store::getString(keyOfRecord(id));
    const bool isRenumbered = id >= kFirstRenumberedId && id < kFirstRenumberedId + std::ssize(kFormerIds);
    // The former text is read but not moved. Once the record has been saved under its own id, that
    // text is no longer empty and wins.
    return text.empty() && isRenumbered ? Store::getString(keyOfRecord(kFormerIds[id - kFirstRenumberedId])) : text;
}

RefPtr<SongRecordModel> loadRecord(const SongModel& song) {
    auto record = makeRef<SongRecordModel>(song);
    record->applyText(storedTextOf(song.getID()));
    // A played song must have been started at least once, so counts that are missing or 0 in its
    // text are lifted to 1.
    if (record->getIsPlayed()) {
        record->setPlayStartTimes(std::max(record->getPlayStartTimes(), 1));
        record->setPlayStartGameSecenTimes(std::max(record->getPlayStartGameSecenTimes(), 1));
    }
    return record;
}

int countedUp(int count) {
    // Stays at the largest int, where one more would overflow.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

}  // namespace

SongRecordManager* SongRecordManager::getInstance() {
    static SongRecordManager* instance = nullptr;
    if (!instance) {
        // The pointer is set before the records are built, so a nested call to getInstance()
        // during the build gets this object instead of starting another.
        instance = new SongRecordManager;
        instance->resetAll();
    }
    return instance;
}

void SongRecordManager::init() {
    // Everything that refers to the old records goes with them, including the current song and a
    // running game; otherwise the groups would mix old and new records.
    clearButKeepForFrame(mRecords);
    clearButKeepForFrame(mLevelGroups);
    clearButKeepForFrame(mCurPlaySong);
    mLevelGroupCount = 0;
    mIsGamePlaying = false;
    mFailStreak = 0;

    for (const SongModel* song : SongManager::getInstance()->getSongList()) mRecords.push_back(loadRecord(*song));
    numberAndGroupRecords();
}

void SongRecordManager::resetAll() {
    recentRandomSongIds.fill(-1);
    recentRandomSongCount = 0;
    init();
}

void SongRecordManager::numberAndGroupRecords() {
    int ordinarySongs = 0;
    int levelSongs = 0;
    int level = 0;
    int placeInLevel = 0;
    for (SongRecordModel* record : mRecords) {
        const SONG_UNLOCK_TYPE type = record->getUnlockType();
        // Two separate counts, both from 1: level songs share theirs with the reward songs. An
        // ordinary song, a level song, a reward and another ordinary song get 1, 1, 2 and 2.
        record->setIndex(type == kSongUnlockLevel || type == kSongUnlockLevelReward ? ++levelSongs : ++ordinarySongs);
        if (type == kSongUnlockLevel) {
            // A level starts where the unlock value changes, so the songs of a level must follow
            // one another in the catalogue. A level that came back later would count its places
            // from 0 again and mark a second first song. Ordinary songs in between do not end a
            // level.
            if (record->getUnlockVal() != level) {
                level = record->getUnlockVal();
                placeInLevel = 0;
                record->setIsFirstLevelSong(true);
            }
            record->setCurLevelIndex(placeInLevel++);
            // A level outside 1 to 200 has no group, but its songs are still numbered.
            if (LevelSongGroupModel* group = ensureLevelGroup(level)) group->songs.push_back(record);
        } else if (type == kSongUnlockLevelReward) {
            // A reward belongs to the level of the last level song before it. Ahead of the first
            // one the level is still 0, which finds no group.
            if (LevelSongGroupModel* group = getLevelSongGroupByLevel(level)) group->setRewardSong(record);
        }
    }
}

LevelSongGroupModel* SongRecordManager::ensureLevelGroup(int level) {
    if (level < 1 || level > kMaxLevel) return nullptr;
    // Levels count from 1 and places from 0. The group is made on the first song of its level, so
    // the count covers just the levels that have songs.
    RefPtr<LevelSongGroupModel>& group = mLevelGroups[level - 1];
    if (!group) {
        group = makeRef<LevelSongGroupModel>();
        group->setLevelIndex(level);
        ++mLevelGroupCount;
    }
    return group;
}

LevelSongGroupModel* SongRecordManager::getLevelSongGroupByLevel(int level) const {
    return level >= 1 && level <= kMaxLevel ? mLevelGroups[level - 1].get() : nullptr;
}

SongRecordModel* SongRecordManager::getRecord(int id) const {
    // A linear search in catalogue order; if an id occurred twice, the first record would be
    // found.
    const auto found = std::ranges::find(mRecords, id, [](const SongRecordModel* record) { return record->getID(); });
    return found != mRecords.end() ? found->get() : nullptr;
}

void SongRecordManager::saveRecord(const SongRecordModel* record, bool) {
    if (record) GameData::getInstance()->setStringForKey(keyOfRecord(record->getID()), record->toText());
}

bool SongRecordManager::change(int id, const Callback<void(SongRecordModel&)>& edit) {
    SongRecordModel* record = getRecord(id);
    if (!record) return false;
    // The edit works on the record in memory and the whole record is then written, even if the
    // edit changed nothing. True therefore means that the record exists, not that a value differs.
    edit(*record);
    saveRecord(record);
    return true;
}

bool SongRecordManager::saveBestScore(int id, int score, int tiles) {
    SongRecordModel* record = getRecord(id);
    if (!record) return false;
    // Without a current difficulty no best is raised, yet the record is saved and the result is
    // true.
    if (const auto difficulty = currentSongDifficulty()) {
        // One better value is enough to go on: with 500 points and 80 tiles stored, 400 points and
        // 90 tiles still reach raiseBest(), while 400 and 70 are turned away. Equal values go on
        // as well.
        if (record->getBestScoreAt(*difficulty) > score && record->getBestTilesAt(*difficulty) > tiles) return false;
        record->raiseBest(*difficulty, score, tiles);
    }
    saveRecord(record);
    return true;
}

bool SongRecordManager::saveAllBestScore(int id, int score) {
    return change(id, [=](auto& record) { record.setAllBestScore(std::max(record.getAllBestScore(), score)); });
}

bool SongRecordManager::saveIsLike(int id, bool liked) {
    return change(id, [=](auto& record) { record.setIsLiked(liked); });
}

int SongRecordManager::saveHardChoose(int id, int difficulty) {
    // The 0 for an unknown id looks the same as a saved difficulty of 0.
    return change(id, [=](auto& record) { record.setHardChoose(difficulty); }) ? difficulty : 0;
}

bool SongRecordManager::saveUnlock(int id, bool unlocked, bool allDifficulties) {
    // Normal and expert are always unlocked.
    return change(id, [=](auto& record) {
        // When just the current difficulty is asked for and it is neither easy nor hard, no flag
        // changes, but the record is written and the result is true.
        if (allDifficulties || currentSongDifficulty() == SongDifficulty::Easy) record.setIsUnlcoked(unlocked);
        if (allDifficulties || currentSongDifficulty() == SongDifficulty::Hard) record.setIsUnlockedHard(unlocked);
    });
}

bool SongRecordManager::saveIsPlayed(int id, bool played) {
    // A song already played ends here with true and without a write, even if `played` is false.
    return getIsPlayed(id) || change(id, [=](auto& record) { record.setIsPlayed(played); });
}

bool SongRecordManager::saveIsPlayStarted(int id, bool newScene) {
    const bool isCounted = change(id, [=](auto& record) {
        record.setPlayStartTimes(countedUp(record.getPlayStartTimes()));
        if (newScene) record.setPlayStartGameSecenTimes(countedUp(record.getPlayStartGameSecenTimes()));
    });
    // Sent after the counts are stored, so listeners that read the record see the new ones.
    if (isCounted) postNotification(notice::kSongList);
    return isCounted;
}

int SongRecordManager::getHardChoose(int id) const {
    const SongRecordModel* record = getRecord(id);
    return record ? record->getHardChoose() : 0;
}

bool SongRecordManager::getIsPlayed(int id) const {
    const SongRecordModel* record = getRecord(id);
    return record && record->getIsPlayed();
}

int SongRecordManager::getCrownCount(int id, int tiles) const {
    const SongRecordModel* record = getRecord(id);
    return record ? record->getCrownCountByTiles(tiles) : 0;
}

void SongRecordManager::onDelayMedalNotified() {
    // Removes itself from the schedule first, so that the notice goes out once for each time it
    // was scheduled.
    unschedule(&SongRecordManager::onDelayMedalNotified);
    postNotification(notice::kMedal);
}
