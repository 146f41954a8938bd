// The catalogue: the song list, the configuration tables, the current song's sequencer and the front for sounds.
//  - Lists hold no null rows: `for (GunModel* gun : songs->getGunList())`.
//  - resetAll() replaces every row, and loading a chart may replace its notes. What was replaced lasts until the
//    frame ends; hold a RefPtr to keep it longer.
//  - Sounds obey the player's sound setting.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Actor.h"
#include "core/Property.h"

class CheckpointModel;
class CheckpointNewModel;
class DifficultyModel;
class GCCsvHelper;
class GunModel;
class GunNameModel;
class RewardModel;
class SkinModel;
class SkinNameModel;
class SongModel;
class SongNoteModel;
class SongPeriodModel;
class SongsRewardModel;
class ThanksModel;

class SongManager : public Actor {
public:
    template <class Row>
    using Rows = std::vector<RefPtr<Row>>;

    static constexpr int kMaxSongs = 500;

    static SongManager* getInstance();

    /// Loads the song list and the tables.
    void init();
    /// Forgets the songs, the tables and the current song.
    void initProperties();
    /// Both of the above. The records have to be rebuilt afterwards.
    void resetAll();

    // The song list.
    const Rows<SongModel>& getSongList() const { return mSongList; }
    int getSongCount() const { return count(mSongList); }
    SongModel* getSongByID(int id) const;
    static void initSongModel(SongModel* song, std::string_view cell, int column);
    /// The file has at least nine songs, and the first nine have ids.
    static bool isValidSongListConfig(const std::string& path);
    PROPERTY(int, CurBattleSongIndex);
    PROPERTY(int, InformationCount);

    // The current song and its sequencer.
    SongModel* getSong() const { return mSong; }
    void setSong(SongModel* song);
    int getCurSongID() const;
    /// Makes the song current, with its chart rewound. Its getIsSongLoaded() tells whether it has one.
    void loadSong(int id, bool = false);
    void loadSongByIndex(int index);
    /// Rewinds the chart.
    void reset();
    /// The next main note, rests included; null after the last.
    SongNoteModel* nextTile();
    /// As nextTile(), and fills `notes` with what the accompaniment plays meanwhile.
    SongNoteModel* next(Rows<SongNoteModel>& notes);
    /// Set when the last note is handed out.
    PROPERTY(bool, IsSongFinished);
    PROPERTY(bool, IsInListen);
    /// The position in noteNames; 0 for an unknown name.
    static int getNoteIndex(std::string_view name);

    // Checkpoints and thanks. A position outside the table gives a default row, which lasts until the frame ends.
    const Rows<CheckpointModel>& getCheckpointList() const { return mCheckpointList; }
    int getCheckpointCount() const { return count(mCheckpointList); }
    CheckpointModel* getCheckpointListId(int position) const;
    const Rows<CheckpointNewModel>& getCheckpointNewList() const { return mCheckpointNewList; }
    int getCheckpointNewCount() const { return count(mCheckpointNewList); }
    CheckpointNewModel* getCheckpointNewListId(int position) const;
    const Rows<ThanksModel>& getThanksList() const { return mThanksList; }
    int getThanksCount() const { return count(mThanksList); }
    int getThankCount() const { return getThanksCount(); }
    ThanksModel* getThanksListId(int position) const;

    // Guns.
    const Rows<GunModel>& getGunList() const { return mGunList; }
    int getGunCount() const { return count(mGunList); }
    /// An unknown id equips gun 1 and gives the first row; null when the table is empty.
    GunModel* getGunListId(int id);
    /// Null for an unknown id, and no side effect.
    GunModel* findGun(int id) const;
    GunModel* getGunListOrder(int order) const;
    const Rows<GunNameModel>& getGunNameList() const { return mGunNameList; }
    int getGunNameCount() const { return count(mGunNameList); }
    GunNameModel* getGunNameListId(int id) const;
    /// In the current language, else in English.
    std::string getGunNameListIdName(int id) const;

    // Skins, by the same rules.
    const Rows<SkinModel>& getSkinList() const { return mSkinList; }
    int getSkinCount() const { return count(mSkinList); }
    SkinModel* getSkinListId(int id);
    SkinModel* findSkin(int id) const;
    int getSkinNameCount() const { return count(mSkinNameList); }
    std::string getSkinNameListIdName(int id) const;

    // Difficulties and rewards. A position beyond the table's capacity means its last; null where there is no row.
    const Rows<DifficultyModel>& getDifficultyList() const { return mDifficultyList; }
    int getDifficultyCount() const { return count(mDifficultyList); }
    DifficultyModel* getDifficultyListId(int position) const;
    const Rows<RewardModel>& getRewardList() const { return mRewardList; }
    int getRewardCount() const { return count(mRewardList); }
    RewardModel* getRewardListId(int position) const;
    /// The coins for finishing any song with 0 to 6 stars at a difficulty code.
    int getSongsRewardByID(int id, int difficulty, int stars) const;

    // Effects and music.
    /// The id for stopEffect(); -1 when sound is off.
    int playEffect(const std::string& file, bool loop = false);
    void stopEffect(int id);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void playMusic(const std::string& file, bool loop = false);
    void stopMusic();
    void playErrorEffect() {}

    // A second music channel, which has no player behind it.
    static constexpr int kNoMusic = -666;
    int playMusicBg(const std::string&, bool) { return kNoMusic; }
    void stopMusicBg() {}
    void pauseMusicBg() {}
    void resumeMusicBg() {}
    void preloadMusicBg(const std::string&) {}
    float getCurrentTime() const { return 0; }
    void setCurrentTime(float) {}
    float getBackgroundMusicVolume() const { return 0; }
    void setBackgroundMusicVolume(float) {}

    // Note sounds. Single notes are silent, since the song's recording carries them; only their timing is kept.
    void playNote(const SongNoteModel* note, bool = false);
    void playNoteAfter(SongNoteModel* note, float delay);
    void playOneNote(const std::string& name, float = 0, bool = false);
    void playMultiNotesAtOnce(const std::vector<std::string>& names);
    void playClickEffect();
    READONLY(int, ClickNoteIndex);
    bool getIsNotesPreloaded() const;
    void onPlayingGlidingNote(float dt);
    void onBackgroundNotePlaying();
    static bool isAndroidKitKat();

    // The preview, which sounds a chart in real time. It posts "listen" when it starts and stops, and "listen_finish"
    // after the last note.
    void playSong(int id);
    void stopPlaySong();
    void onSoundPlaying(float dt);
    /// False once the chart has ended; with `wait`, true while the main note still sounds.
    bool playSound(bool wait);
    void onSecondNotePlaying(float dt);

    // Reports for whoever edits the song list, written to "output/" under the writable path.
    /// Measures every chart into the songs' tiles, score, play time and speed, and writes "song_list.csv".
    void calculateTilesSpeed();
    /// "song_name.json": every song's names.
    void printSongName();
    /// "paid_song.csv": the unlock and like keys of the songs that are bought.
    void printPaidSongs();
    /// Sorts the songs by speed, and writes the rows of "data/song_list.data" in that order, renumbered from
    /// `startNumber`, to "song_list". Writes nothing when that file is missing or no JSON object.
    void sortByTilesSpeed(int startNumber);

private:
    static constexpr int kMaxDifficulties = 41;
    static constexpr int kMaxRewards = 20;
    static constexpr float kNoteTick = 0.016f;

    struct DelayedNote {
        RefPtr<SongNoteModel> note;
        float delay = 0;
    };

    template <class Row>
    static int count(const Rows<Row>& rows) {
        return static_cast<int>(rows.size());
    }

    SongManager() = default;

    void loadSongList(GCCsvHelper& csv);
    void loadTables(GCCsvHelper& csv);
    SongPeriodModel* currentPeriod() const;
    SongNoteModel* takeMainNote(SongPeriodModel& period);

    Rows<SongModel> mSongList;
    Rows<CheckpointModel> mCheckpointList;
    Rows<CheckpointNewModel> mCheckpointNewList;
    Rows<ThanksModel> mThanksList;
    Rows<GunModel> mGunList;
    Rows<GunNameModel> mGunNameList;
    Rows<DifficultyModel> mDifficultyList;
    Rows<SkinModel> mSkinList;
    Rows<SkinNameModel> mSkinNameList;
    Rows<RewardModel> mRewardList;
    RefPtr<SongsRewardModel> mSongsRewardRow;

    RefPtr<SongModel> mSong;
    std::string mLoadedChartPath;

    std::vector<std::string> mGlideNames;
    float mGlideDelay = 0;
    std::size_t mGlideIndex = 0;
    std::vector<DelayedNote> mDelayedNotes;

    // The preview's clock readings and waits, in milliseconds.
    void resetPreview();
    std::int64_t mLastMainTime = -1;
    std::int64_t mMainWait = 0;
    std::int64_t mLastSecondTime = -1;
    std::int64_t mSecondWait = 0;
    Rows<SongNoteModel> mSecondNotes;
    std::size_t mSecondIndex = 0;
};
