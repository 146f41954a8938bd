/*
 * Converts a song record to and from its stored text, and derives crowns, rewards and availability
 * from its fields. One table of getters and setters drives both toText and applyText, so its order
 * is the format: moving or inserting an entry would shift the values of texts already stored. Best
 * results are reached through bestAt, which turns a difficulty into a pair of member pointers.
 * Crowns are not stored but computed from the best tiles by crownsFor and tilesFor, so they follow
 * the song's tile counts. What concerns the current difficulty asks current() at each call.
 */
#include "songs/SongRecordModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "app/MultiLanguageName.h"
#include "app/ValueRange.h"
#include "core/Text.h"
#include "player/LevelInfoManager.h"

namespace {

using Record = SongRecordModel;

// One stored value. Plain function pointers, filled from lambdas without captures, let the whole
// table be constexpr.
struct Field {
    int (*get)(const Record&);
    void (*set)(Record&, int);
    /// What the stored text may hold; a flag is true for 1 alone.
    ValueRange range = kCountRange;
};

// The getter and setter are template arguments, so each pair gets its own two functions and no
// member pointer has to be stored.
template <auto getter, auto setter>
constexpr Field number = {[](const Record& record) { return (record.*getter)(); },
                          [](Record& record, int value) { (record.*setter)(value); }};

template <auto getter, auto setter>
constexpr Field flag = {[](const Record& record) { return (record.*getter)() ? 1 : 0; },
                        [](Record& record, int value) { (record.*setter)(value == 1); }};

// Works as number does, but brings a value read from text into the difficulty codes instead of the
// count range.
template <auto getter, auto setter>
constexpr Field code = {number<getter, setter>.get, number<getter, setter>.set, kDifficultyCodes};

/// In the order of the stored text, which the cloud save and the account document carry too.
constexpr Field kStoredFields[] = {
    flag<&Record::getIsUnlcoked, &Record::setIsUnlcoked>,
    number<&Record::getBestScore, &Record::setBestScore>,
    flag<&Record::getIsLiked, &Record::setIsLiked>,
    flag<&Record::getIsPlayed, &Record::setIsPlayed>,
    number<&Record::getPlayStartTimes, &Record::setPlayStartTimes>,
    number<&Record::getBestTiles, &Record::setBestTiles>,
    number<&Record::getNormalBestTiles, &Record::setNormalBestTiles>,
    number<&Record::getHardBestTiles, &Record::setHardBestTiles>,
    number<&Record::getNormalBestScore, &Record::setNormalBestScore>,
    number<&Record::getHardBestScore, &Record::setHardBestScore>,
    flag<&Record::getIsUnlockedNormal, &Record::setIsUnlockedNormal>,
    flag<&Record::getIsUnlockedHard, &Record::setIsUnlockedHard>,
    flag<&Record::getIsUnlockedExpert, &Record::setIsUnlockedExpert>,
    number<&Record::getExpertBestScore, &Record::setExpertBestScore>,
    number<&Record::getExpertBestTiles, &Record::setExpertBestTiles>,
    number<&Record::getPlayStartGameSecenTimes, &Record::setPlayStartGameSecenTimes>,
    code<&Record::getHardChoose, &Record::setHardChoose>,
    number<&Record::getAllBestScore, &Record::setAllBestScore>,
};

SongDifficulty current() {
    return currentSongDifficulty().value_or(SongDifficulty::Easy);
}

// Also the upper bound from which crownsFor searches downwards.
int maxCrownsAt(SongDifficulty difficulty) {
    return difficulty == SongDifficulty::Normal ? 6 : 3;
}

}  // namespace

std::string SongRecordModel::toText() const {
    std::string text;
    for (const Field& field : kStoredFields) text += fmt::format("{};", field.get(*this));
    return text;
}

// Reads by position. "1;250" reaches the first two fields, the unlock flag and the best score, and
// ends there. Values beyond the table are ignored, since the loop ends with the last field.
void SongRecordModel::applyText(std::string_view text) {
    // Without this return, the first field would be overwritten with whatever an empty text
    // converts to.
    if (text.empty()) return;
    for (const Field& field : kStoredFields) {
        const std::size_t end = text.find(';');
        // When no ";" is left, end is npos and substr takes the rest, so the last value needs no
        // terminator. The range is applied before the setter, so a number outside it does not
        // reach the record.
        field.set(*this, field.range.bring(Text::toInt(text.substr(0, end))));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

std::string SongRecordModel::getTitle() const {
    return getSongLanguage() ? getSongLanguage()->getName() : "";
}

std::string SongRecordModel::getSongIcon() const {
    return fmt::format("song_icon/song_icon_{}.png", mIconType);
}

std::string SongRecordModel::getSongIconLocked() const {
    return fmt::format("song_icon/song_icon_{}_lock.png", mIconType);
}

int SongRecordModel::getNewBestScore() const {
    return getBestScoreAt(current());
}

// bestAt returns member pointers and not values, so this reading and the writing in raiseBest
// share one mapping.
int SongRecordModel::getBestScoreAt(SongDifficulty difficulty) const {
    return this->*bestAt(difficulty).score;
}

int SongRecordModel::getBestTilesAt(SongDifficulty difficulty) const {
    return this->*bestAt(difficulty).tiles;
}

// Score and tiles rise independently, so the stored pair may come from two runs: 100 points with
// 40 tiles, followed by 90 with 50, leaves 100 and 50.
void SongRecordModel::raiseBest(SongDifficulty difficulty, int score, int tiles) {
    const BestMembers best = bestAt(difficulty);
    this->*best.score = std::max(this->*best.score, score);
    this->*best.tiles = std::max(this->*best.tiles, tiles);
}

int SongRecordModel::getCrownCount() const {
    return bestCrowns(current());
}

int SongRecordModel::getCrownCountByTiles(int tiles) const {
    return crownsFor(current(), tiles);
}

int SongRecordModel::getTilesByCrownCount(int crowns) const {
    // A request beyond the difficulty's maximum gives the tiles of the top crown: 5 crowns on easy
    // are read as 3. A negative one gives 0 tiles.
    return tilesFor(current(), std::clamp(crowns, 0, maxCrownsAt(current())));
}

// Sums all four difficulties whatever the current one is, so the highest total is 3 + 3 + 6 + 3 =
// 15.
int SongRecordModel::getTotalCorwnCount() const {
    return getEasyCorwnCount() + getHardCorwnCount() + getNormalCorwnCount() + getExpertCorwnCount();
}

int SongRecordModel::getRewardExpByScore(int score, int tiles) const {
    // Only for this unlock type is mUnlockVal a level, which the lookup below takes as its first
    // argument.
    if (mUnlockType != kSongUnlockLevel) return 0;
    // Both the crowns of this run and the stored ones go in, so raising the best before this call
    // changes the last argument.
    return LevelInfoManager::getInstance()->getXPRewardByScore(mUnlockVal, score, getCrownCountByTiles(tiles),
                                                               getCrownCount());
}

// Normal and expert are open even while the song itself is locked; only easy and hard each look at
// a flag of their own.
bool SongRecordModel::isAvailableForPlay() const {
    if (current() == SongDifficulty::Easy) return mIsUnlcoked;
    return current() != SongDifficulty::Hard || mIsUnlockedHard;
}

SongRecordModel::BestMembers SongRecordModel::bestAt(SongDifficulty difficulty) {
    switch (difficulty) {
        case SongDifficulty::Hard: return {&Record::mHardBestScore, &Record::mHardBestTiles};
        case SongDifficulty::Normal: return {&Record::mNormalBestScore, &Record::mNormalBestTiles};
        case SongDifficulty::Expert: return {&Record::mExpertBestScore, &Record::mExpertBestTiles};
        default: return {&Record::mBestScore, &Record::mBestTiles};
    }
}

// The tiles needed for a number of crowns. With a lap of 100 on normal, crowns 1 to 6 need 33, 66,
// 100, 132, 165 and 200.
int SongRecordModel::tilesFor(SongDifficulty difficulty, int crowns) const {
    // 64 bits, because two laps of a large tile count can exceed int; the clamp at the end brings
    // the result back.
    const std::int64_t lap = difficulty == SongDifficulty::Easy ? mShortTiles : mTilesNum;
    // Every third crown takes whole laps; the others take thirds, rounded down.
    const std::int64_t tiles = crowns % 3 == 0 ? lap * (crowns / 3) : lap / 3 * crowns;
    return static_cast<int>(std::clamp<std::int64_t>(tiles, 0, std::numeric_limits<int>::max()));
}

// Tries the highest crown first and steps down until the tiles suffice. On normal with a lap of
// 100, 140 tiles miss 200 and 165 but reach 132, so the result is 4.
int SongRecordModel::crownsFor(SongDifficulty difficulty, int tiles) const {
    int crowns = maxCrownsAt(difficulty);
    while (crowns > 0 && tiles < tilesFor(difficulty, crowns)) --crowns;
    return crowns;
}

int SongRecordModel::bestCrowns(SongDifficulty difficulty) const {
    return crownsFor(difficulty, getBestTilesAt(difficulty));
}
