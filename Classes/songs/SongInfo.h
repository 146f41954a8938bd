#pragma once

#include <string>

#include "core/Property.h"
#include "core/Ref.h"

class MultiLanguageName;

enum SONG_UNLOCK_TYPE : int {
    kSongUnlockNone = 0,
    kSongUnlockCoins = 1,
    kSongUnlockDiamonds = 2,
    kSongUnlockVideo = 3,
    kSongUnlockLevel = 4,
    /// The reward song of the level that is listed before it.
    kSongUnlockLevelReward = 5,
};

/// A song's values in the song list. The catalogue's song holds them, and its record a copy.
class SongInfo {
public:
    PROPERTY(int, Index);
    PROPERTY(int, ID);
    PROPERTY(std::string, Author);
    PROPERTY(std::string, Manufacturer);
    /// The icon's number. In a list, 0 and below mark a row that is no song.
    PROPERTY(int, IconType);
    /// 1 when the audio comes from the content server.
    PROPERTY(int, IsDownload);
    PROPERTY(bool, IsTrial);

    /// The tempo that times the chart, and that of the normal difficulty.
    PROPERTY(float, BPM);
    /// The tempos of easy, hard and expert.
    PROPERTY(float, NewBpm, 90);
    PROPERTY(float, DifBpm, 100);
    PROPERTY(float, ExpertBpm, 100);
    PROPERTY(int, TilesNum);
    /// The tiles of the short version, which is played on easy.
    PROPERTY(int, ShortTiles);
    PROPERTY(int, FullScore);
    PROPERTY(int, HardType);
    PROPERTY(float, Difficult);
    PROPERTY(int, StoneInterval, 100);
    /// The chart's notes name their columns and special tiles.
    PROPERTY(bool, IsExcellent);

    /// Not 0 for a song that no list shows.
    PROPERTY(int, All);
    PROPERTY(int, Mall);
    PROPERTY(int, IsHot);
    PROPERTY(bool, IsNewSong);
    PROPERTY(int, IsVip);
    PROPERTY(int, IsHard);
    PROPERTY(int, IsMust);
    PROPERTY(bool, IsRemoved);

    PROPERTY(SONG_UNLOCK_TYPE, UnlockType);
    /// The price, or the player level, that UnlockType asks for.
    PROPERTY(int, UnlockVal);
    /// The coin price on the song's row.
    PROPERTY(int, UnlockValue);
    PROPERTY(int, IsAdUnlock);
    /// How easy, hard, normal and expert are unlocked: 0 free, 1 video, 2 coins.
    PROPERTY(int, IsGet);
    PROPERTY(int, HardIsGet);
    PROPERTY(int, CompleteIsGet);
    PROPERTY(int, ExpertIsGet);
    PROPERTY(int, HardUnlockVal);
    PROPERTY(int, PlusUnlockVal);
    PROPERTY(int, ExpertUnlockVal);
    /// 0 once the song is the player's; OrgIsLock keeps the list's value.
    PROPERTY(int, IsLock);
    PROPERTY(int, OrgIsLock);
    PROPERTY(int, LockTime);
    PROPERTY(int, LockValue);
    PROPERTY(std::string, LockSpend);

    PROPERTY(std::string, InFacebook);
    PROPERTY(std::string, InYoutube);
    PROPERTY(std::string, InTwitter);
    PROPERTY(std::string, InInstagram);
    PROPERTY(std::string, InSoundcloud);
    PROPERTY(std::string, InSpotify);

    /// The titles; null for a row without an id.
    MultiLanguageName* getSongLanguage() const { return mSongLanguage; }
    void setSongLanguage(MultiLanguageName* names);

private:
    RefPtr<MultiLanguageName> mSongLanguage;
};
