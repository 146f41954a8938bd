// The start and the end of a game.
#include "songs/SongRecordManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Log.h"
#include "gamescene/GameScene.h"
#include "player/GameData.h"
#include "scene/Director.h"
#include "songs/CheckpointModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordModel.h"

namespace {

// Ends the search when every song that can be drawn is among the recent ones.
constexpr int kMaxRandomDraws = 200;

/// A chart that does not load leaves the song before it current.
bool loadChart(const SongModel& song, bool loadFlag) {
    SongManager* catalogue = SongManager::getInstance();
    // Noted before loadSong() makes another song the current one; the way back below depends on
    // it.
    const SongModel* previous = catalogue->getSong();
    catalogue->loadSong(song.getID(), loadFlag);
    // The outcome is read from the song itself, whose flag parseChart() sets when a main note was
    // found.
    if (song.getIsSongLoaded()) return true;

    if (previous) catalogue->loadSong(previous->getID());
    Log::warn("SongRecordManager::startGamePlay load failed id={}: its chart song/{}_all is missing or damaged",
              song.getID(), song.getID());
    return false;
}

bool enterGameScene(bool isFromFirstSong) {
    GameScene* scene = GameScene::create();
    if (!scene) return false;
    scene->setIsFromFirstSong(isFromFirstSong);
    Director::get().replaceScene(scene);
    return true;
}

}  // namespace

void SongRecordManager::setCurPlaySong(SongRecordModel* record) {
    mCurPlaySong = record;
}

bool SongRecordManager::startGamePlay(int songId, bool isFromFirstSong, bool newScene, bool loadFlag) {
    SongRecordModel* record = getRecord(songId);
    const SongModel* song = SongManager::getInstance()->getSongByID(songId);
    // Rejected before anything changes, so a second start leaves the running game as it is.
    if (!song || !record || mIsGamePlaying) {
        Log::info("SongRecordManager::startGamePlay rejected id={} playing={:d} record={} song={}", songId,
                  mIsGamePlaying, fmt::ptr(record), fmt::ptr(song));
        return false;
    }
    // Comes before the record, the streak and the counts are touched, so a failed load costs the
    // player nothing.
    if (!loadChart(*song, loadFlag)) return false;

    Log::info("SongRecordManager::startGamePlay id={} newScene={:d}", songId, newScene);
    // Has to compare with the song before it, so it stands ahead of the assignment. Playing the
    // same song again keeps the streak.
    if (!mCurPlaySong || mCurPlaySong->getID() != songId) mFailStreak = 0;
    mCurPlaySong = record;

    GameData* player = GameData::getInstance();
    // Keeps the best from before this game, which later saves may raise in the record.
    player->setPreAllBestScore(record->getAllBestScore());
    player->setCurAllBestScore(0);
    saveIsPlayStarted(songId, newScene);
    // Set before the scene is created, so that the scene already finds a game in progress. If
    // there is no scene the flag is taken back below, but the counted start stays.
    mIsGamePlaying = true;
    player->trackStartEvent();

    if (!newScene || enterGameScene(isFromFirstSong)) return true;
    mIsGamePlaying = false;
    return false;
}

int SongRecordManager::finishGamePlay(int tiles, int) {
    mIsGamePlaying = false;
    const int crowns = mCurPlaySong ? mCurPlaySong->getCrownCountByTiles(tiles) : 0;
    // Games that earn 2, 1 and 3 crowns leave the streak at 1, 2 and 0. Without a current song it
    // is 0 too.
    mFailStreak = mCurPlaySong && crowns < kCrownsOfSuccess ? mFailStreak + 1 : 0;
    return crowns;
}

int SongRecordManager::getCurSongListId() {
    SongManager* catalogue = SongManager::getInstance();
    // Checkpoints count from 1 and rows from 0.
    const CheckpointModel* row = catalogue->getCheckpointListId(GameData::getInstance()->getCurCheckpoint() - 1);

    // startGamePlay() refuses while a game is playing, so the last one is ended first.
    mIsGamePlaying = false;
    // A song of -1 in the row stands for a random one. Drawing does not add the id to the recent
    // ones; that takes a call to rememberRandomSong().
    startGamePlay(row->getCheckpointAll() == -1 ? drawFreshSongId() : row->getCheckpointAll(), false, false);
    catalogue->reset();

    const SongModel* song = catalogue->getSong();
    // A score of -1 in the row means the song's own tile count, and is returned as it is when
    // there is no current song.
    return row->getCheckpointScore() == -1 && song ? song->getShortTiles() : row->getCheckpointScore();
}

int SongRecordManager::drawFreshSongId() const {
    const auto isRecent = [this](int id) { return std::ranges::count(recentRandomSongIds, id) > 0; };
    int id = GameData::getInstance()->getRandomSongId();
    // The draw above counts as the first, so there are at most 200, and the last id is returned
    // even if it is recent.
    for (int draw = 1; draw < kMaxRandomDraws && isRecent(id); ++draw) id = GameData::getInstance()->getRandomSongId();
    return id;
}

void SongRecordManager::rememberRandomSong(int id) {
    if (recentRandomSongCount < std::ssize(recentRandomSongIds)) {
        ++recentRandomSongCount;
    } else {
        // With all 8 places taken, the oldest id at place 0 drops out and the new one goes to
        // place 7. With 3 taken, the count becomes 4 and the id goes to place 3.
        std::shift_left(recentRandomSongIds.begin(), recentRandomSongIds.end(), 1);
    }
    recentRandomSongIds[recentRandomSongCount - 1] = id;
}
