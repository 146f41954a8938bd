/*
 * Fills and empties the shared catalogue and looks up songs and note names by linear search. The
 * first getInstance() call loads the song list and then the tables, and schedules the note tick.
 * resetAll() runs the same loading again after initProperties() has dropped the old rows and the
 * current song.
 */
#include "songs/SongManager.h"

#include <algorithm>

#include "core/Log.h"
#include "songs/GCCsvHelper.h"
#include "songs/KeepForFrame.h"
#include "songs/NoteNames.h"
#include "songs/SongModel.h"

SongManager* SongManager::getInstance() {
    static SongManager* instance = nullptr;
    if (!instance) {
        // The pointer is set before init() runs, so a getInstance() call made during loading gets
        // this object instead of building another.
        instance = new SongManager;
        instance->init();
    }
    return instance;
}

// GameData reads the catalogue while it loads. So that it never sees half of one, loading asks the store, not GameData.
void SongManager::init() {
    GCCsvHelper csv;
    loadSongList(csv);
    loadTables(csv);
    for (const SongModel* song : mSongList) {
        if (song->getSongLanguage()) continue;
        Log::info("No song name found for [index:{}], [id:{}]", song->getIndex(), song->getID());
    }
    schedule(&SongManager::onBackgroundNotePlaying, kNoteTick);
}

void SongManager::initProperties() {
    const auto clear = [](auto&... owners) { (clearButKeepForFrame(owners), ...); };
    clear(mSong, mSongList, mCheckpointList, mCheckpointNewList, mThanksList, mGunList, mGunNameList, mDifficultyList,
          mSkinList, mSkinNameList, mRewardList, mSongsRewardRow);
    mLoadedChartPath.clear();
    mCurBattleSongIndex = 0;
    mInformationCount = 0;
    mIsInListen = false;
    reset();
}

void SongManager::resetAll() {
    initProperties();
    init();
}

SongModel* SongManager::getSongByID(int id) const {
    const auto found = std::ranges::find(mSongList, id, [](const SongModel* song) { return song->getID(); });
    return found != mSongList.end() ? found->get() : nullptr;
}

int SongManager::getNoteIndex(std::string_view name) {
    const auto found = std::ranges::find(noteNames, name);
    // 0 is also the index of the lowest key, so the result alone does not tell an unknown name
    // from that key.
    return found != noteNames.end() ? static_cast<int>(found - noteNames.begin()) : 0;
}
