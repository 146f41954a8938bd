// One record for each song of the catalogue, and the start and end of a game.
//  - The stored texts are read once; afterwards the record in memory is the truth, and each save...() writes it back.
//  - An id without a record gives null, 0 or false, and writes nothing.
//  - resetAll() replaces the records. The old ones last until the frame ends; hold a RefPtr to keep one longer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Actor.h"
#include "core/Property.h"

class LevelSongGroupModel;
class SongRecordModel;

class SongRecordManager : public Actor {
public:
    using Records = std::vector<SongRecordModel*>;
    static constexpr int kMaxLevel = 200;
    using LevelGroups = std::array<RefPtr<LevelSongGroupModel>, kMaxLevel>;

    static SongRecordManager* getInstance();

    /// Builds the records from the catalogue and the stored texts.
    void init();
    /// init(), and forgets the recent random songs.
    void resetAll();

    /// In catalogue order; none is null.
    const std::vector<RefPtr<SongRecordModel>>& getRecords() const { return mRecords; }
    int getRecordCount() const { return static_cast<int>(mRecords.size()); }
    SongRecordModel* getRecord(int id) const;
    /// The trial song.
    SongRecordModel* getFirstSong() const;
    /// The neighbour among the listed songs, wrapping around; `skipLocked` also admits the unlisted song 2087.
    /// The first record for an unknown id; null when no song qualifies.
    SongRecordModel* getNextSong(int id, bool forward, bool skipLocked) const;

    Records getRecordsByLevel(int level) const;
    LevelSongGroupModel* getLevelSongGroupByLevel(int level) const;
    /// By level - 1; null for a level without songs.
    const LevelGroups& getLevelSongGroupList() const { return mLevelGroups; }
    READONLY(int, LevelGroupCount);

    void saveRecord(const SongRecordModel* record, bool = false);
    /// For the current difficulty. False when both are below the stored bests.
    bool saveBestScore(int id, int score, int tiles);
    bool saveAllBestScore(int id, int score);
    bool saveIsLike(int id, bool liked);
    int saveHardChoose(int id, int difficulty);
    /// For every difficulty, or only the current one.
    bool saveUnlock(int id, bool unlocked, bool allDifficulties);
    /// A played song stays played.
    bool saveIsPlayed(int id, bool played);
    bool saveIsPlayStarted(int id, bool newScene);

    int getHardChoose(int id) const;
    /// True for every known song, since normal is always unlocked.
    bool getUnlock(int id) const { return getRecord(id) != nullptr; }
    bool getIsPlayed(int id) const;
    int getCrownCount(int id, int tiles) const;

    int getPlayedSongCount() const;
    int getThreeStarCount() const { return getRecordCountMoreThanCrown(3); }
    /// The records with at least that many crowns.
    int getRecordCountMoreThanCrown(int crowns) const;
    int getBestScore() const;
    bool hasSongUnlockNotPlayed() const;
    bool hasAnySongLiked() const;
    bool hasAnySongUnlocked() const { return true; }

    SongRecordModel* getRandomSongForPlay() const;
    SongRecordModel* getRandomSongForUnlock() const;
    Records getNextRewardSongs(int count) const;
    SongRecordModel* getRecommendSongAtGameOver(int tiles) const;

    /// Loads the chart, counts the start and, with `newScene`, goes to a new game scene; otherwise the caller hosts
    /// the field. False for an unknown song, a chart that does not load, or while a game is playing.
    bool startGamePlay(int songId, bool isFromFirstSong, bool newScene, bool loadFlag = false);
    /// Gives the crowns that the tiles earn.
    int finishGamePlay(int tiles, int score = 0);
    /// Starts the current checkpoint's song for the caller's field, and gives the checkpoint's score.
    int getCurSongListId();
    /// The record that is being played, or was last.
    SongRecordModel* getCurPlaySong() const { return mCurPlaySong; }
    void setCurPlaySong(SongRecordModel* record);
    PROPERTY(bool, IsGamePlaying);
    /// Games of the current song in a row that earned less than three crowns.
    READONLY(int, FailStreak);

    /// A random song id that is not among the recent ones, if there is such a song.
    int drawFreshSongId() const;
    /// Appends to the recent ones; the oldest makes room.
    void rememberRandomSong(int id);
    /// The songs last drawn for checkpoints, oldest first; free places hold -1.
    std::array<int, 8> recentRandomSongIds{};
    int recentRandomSongCount = 0;

    void onDelayMedalNotified();

private:
    static constexpr int kCrownsOfSuccess = 3;

    SongRecordManager() = default;

    void numberAndGroupRecords();
    LevelSongGroupModel* ensureLevelGroup(int level);
    /// Edits and saves the record; false when there is none.
    bool change(int id, const Callback<void(SongRecordModel&)>& edit);
    Records select(const Callback<bool(const SongRecordModel&)>& isWanted, std::size_t limit = SIZE_MAX) const;

    std::vector<RefPtr<SongRecordModel>> mRecords;
    LevelGroups mLevelGroups;
    RefPtr<SongRecordModel> mCurPlaySong;
};
