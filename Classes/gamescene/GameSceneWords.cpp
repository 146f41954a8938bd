// The daily word's reward, and trying it out in place.
#include "gamescene/GameScene.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "gamescene/LevelWordRewardLayer.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "scene/Director.h"
#include "songlist/DownLoadLayer.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

// Skipped when the player came from the first song or has already had the reward. Of the two
// offers, a song goes through fetchRewardSong, while a gun is made current first and the game
// restarted after it.
void GameScene::addWordRewardDialog() {
    if (mIsFromFirstSong || LevelWordsManager::getInstance()->isRewardGet()) return;

    LevelWordRewardLayer* dialog = LevelWordRewardLayer::create();
    dialog->setTrySongCallback([this](int songId) { fetchRewardSong(songId); });
    dialog->setTryGunCallback([this](int gunId) {
        GameData::getInstance()->setCurGun(gunId);
        restartGame();
    });
    addChild(dialog, 201);
}

void GameScene::fetchRewardSong(int songId) {
    if (!GameData::getInstance()->IsNeedDownLoad(songId)) {
        rewardTrySong(songId);
        return;
    }
    Log::info("GameScene::rewardTrySong download id={}", songId);
    DownLoadLayer* download = DownLoadLayer::create();
    download->setSongStr(fmt::format("{}.mp3", songId));
    download->setSongID(songId);
    // The download can outlast the scene, so the callback holds it weakly and does nothing once it
    // is gone. For id 12 the file asked for is "12.mp3".
    download->setFinishCallback([scene = WeakPtr(this), songId] {
        if (scene) scene->rewardTrySong(songId);
    });
    addChild(download, 301);
}

void GameScene::rewardTrySong(int songId) {
    // The scene may still exist when a download ends and yet no longer be the one running.
    // Starting a song then would change the current play behind another scene.
    if (!isOnStage() || runningScene() != this) {
        Log::info("GameScene::rewardTrySong ignored after scene exit id={}", songId);
        return;
    }
    SongRecordManager* records = SongRecordManager::getInstance();
    const SongModel* song = SongManager::getInstance()->getSongByID(songId);
    const SongRecordModel* record = records->getRecord(songId);
    const bool isListed = song && record && !song->getIsRemoved() && !record->getIsRemoved();
    // startGamePlay stands last so that it is not called for a song that is unknown or removed.
    // When it refuses, the method leaves without touching the flags below.
    if (!isListed || !records->startGamePlay(songId, false, false, true)) {
        Log::info("GameScene::rewardTrySong failed id={}", songId);
        return;
    }
    GameData::getInstance()->setIsRePlayRIFinish(false);
    // Set before gameAgain, so that finishField will not save the tried song's result as a first
    // play.
    mIsFirstPlay = false;
    Log::info("GameScene::rewardTrySong ready id={}", songId);
    gameAgain(nullptr);
}
