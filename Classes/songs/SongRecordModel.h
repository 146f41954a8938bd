// What the player has achieved with one song, beside a copy of its catalogue values.
//  - Setters change memory only; SongRecordManager saves.
//  - "Current" means the difficulty of GameData::getLevelRankType(); an unknown code counts as easy.
//  - A crown is a third of the song's tiles. Normal has a second lap, and so six crowns; the others have three.
#pragma once

#include <string>
#include <string_view>

#include "songs/BaseDataModel.h"
#include "songs/SongDifficulty.h"
#include "songs/SongInfo.h"

class SongRecordModel : public BaseDataModel, public SongInfo {
public:
    explicit SongRecordModel(const SongInfo& song = {}) : BaseDataModel(kSongRecord), SongInfo(song) {}
    /// A record of no song, for the special rows of a list.
    static SongRecordModel* create() { return make<SongRecordModel>(); }

    /// Lists set it on the row that they highlight.
    bool mIsHighlighted = false;

    // Stored. Without a difficulty in the name, a value belongs to easy.
    PROPERTY(int, BestScore);
    PROPERTY(int, BestTiles);
    PROPERTY(int, HardBestScore);
    PROPERTY(int, HardBestTiles);
    PROPERTY(int, NormalBestScore);
    PROPERTY(int, NormalBestTiles);
    PROPERTY(int, ExpertBestScore);
    PROPERTY(int, ExpertBestTiles);
    PROPERTY(int, AllBestScore);
    PROPERTY(int, HardChoose);
    PROPERTY(int, PlayStartTimes);
    PROPERTY(int, PlayStartGameSecenTimes);
    PROPERTY(bool, IsLiked);
    PROPERTY(bool, IsPlayed);
    PROPERTY(bool, IsUnlcoked);
    PROPERTY(bool, IsUnlockedHard);
    bool getIsUnlockedNormal() const { return true; }
    void setIsUnlockedNormal(bool) {}
    bool getIsUnlockedExpert() const { return true; }
    void setIsUnlockedExpert(bool) {}

    // In memory only.
    PROPERTY(bool, IsFirstLevelSong);
    PROPERTY(int, CurLevelIndex);
    PROPERTY(int, WorldBestRecord);
    PROPERTY(int, NewRecordTimes);
    PROPERTY(bool, IsUnlockFromGameOver);
    PROPERTY(int, SerialNumber);
    /// The badge that waits to be shown: 0 none, 1 easy, 2 hard, 3 normal, 4 expert.
    PROPERTY(int, IsBadgeShow);

    /// The stored values as 18 integers, each followed by ";".
    std::string toText() const;
    /// Takes the values that such a text has; the others stay.
    void applyText(std::string_view text);

    std::string getTitle() const;
    std::string getSongIcon() const;
    std::string getSongIconLocked() const;

    /// The best score of the current difficulty.
    int getNewBestScore() const;
    int getBestScoreAt(SongDifficulty difficulty) const;
    int getBestTilesAt(SongDifficulty difficulty) const;
    /// Raises each of the two that is lower.
    void raiseBest(SongDifficulty difficulty, int score, int tiles);

    int getCrownCount() const;
    int getCrownCountByTiles(int tiles) const;
    int getTilesByCrownCount(int crowns) const;
    int getEasyCorwnCount() const { return bestCrowns(SongDifficulty::Easy); }
    int getHardCorwnCount() const { return bestCrowns(SongDifficulty::Hard); }
    int getNormalCorwnCount() const { return bestCrowns(SongDifficulty::Normal); }
    int getExpertCorwnCount() const { return bestCrowns(SongDifficulty::Expert); }
    int getTotalCorwnCount() const;

    int getRewardExpByScore(int score, int tiles) const;
    int getRewardDiamondByTiles(int) const { return 0; }

    bool isSongUnlock() const { return mIsLock == 0; }
    bool isAvailableForPlay() const;
    bool isAvailableForBuy() const { return true; }
    bool isAvailableForSaveRecord() const { return true; }

private:
    struct BestMembers {
        int SongRecordModel::*score;
        int SongRecordModel::*tiles;
    };

    static BestMembers bestAt(SongDifficulty difficulty);
    int tilesFor(SongDifficulty difficulty, int crowns) const;
    int crownsFor(SongDifficulty difficulty, int tiles) const;
    int bestCrowns(SongDifficulty difficulty) const;
};
