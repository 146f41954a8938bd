// One game from its first drag to its end, and the field's rebuild for the next.
#include "gamescene/GameScene.h"

#include "core/Log.h"
#include "gameplay/BlocksLayer.h"
#include "gamescene/GameEvents.h"
#include "gamescene/GameReliveDialog.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"
#include "player/GameInitManager.h"
#include "songlist/TopBarLayer.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

/// The revive is free, but is offered only to a player who holds this many coins.
constexpr int kLeastGoldForRevive = 100;

}  // namespace

// Runs at a field's first drag. The callback is then cleared, so later drags on that field, also
// after a revive, don't report another start.
void GameScene::onGameStart() {
    closeOverlays();
    mBlocksLayer->setGameStartCallback(nullptr);
    gameEvent::trackStarted();
    if (const SongModel* song = SongManager::getInstance()->getSong()) {
        // Saved only now: a difficulty that was picked but never played leaves the stored choice
        // unchanged.
        SongRecordManager::getInstance()->saveHardChoose(song->getID(), GameData::getInstance()->getLevelRankType());
    }
}

void GameScene::onGameOver(Ref* lostField) {
    // The player can give up in the second between the last miss and this call.
    if (mIsGameOverShown) return;
    // A null field stands for an end that permits no offer. With a maximum of 1, the first loss
    // passes (0 >= 1 is false) and the second ends the game (1 >= 1).
    if (!lostField || mReliveCount >= GameInitManager::getInstance()->getReviveMAXTimes()) {
        gameOver();
        return;
    }
    GameData::getInstance()->getGoldNum() >= kLeastGoldForRevive ? addGameReliveDialog() : gameOver();

    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    // Asked on both outcomes of the line above, but only when no rewarded ad is ready yet.
    if (!ads->isRewardedAdLoaded()) ads->requestRewardedAds();
}

void GameScene::addGameReliveDialog() {
    // The false leaves the last chance in, so it takes two refusals before the dismiss callback
    // ends the game.
    GameReliveDialog* offer = GameReliveDialog::create(kReliveByVideo, false, true);
    offer->setCompleteScore(
        GameReliveDialog::percentPlayed(mBlocksLayer->getCurPlayedBlockCount(), mBlocksLayer->getTilesNum()));
    offer->setTypeNum(1);
    offer->setConfirmCallback([this] { onReliveConfirmed(); });
    offer->setDismissCallback([this] { onReliveCanceled(); });
    addChild(offer, 101, nodeName::kGameReliveDialog);

    GameData* player = GameData::getInstance();
    // Rounds an odd index up to the next even one: 3 becomes 4, while 4 stays.
    if (const int index = player->getWatchVideoIndex(); index % 2 == 1) player->setWatchVideoIndex(index + 1);
}

void GameScene::onReliveConfirmed() {
    gameEvent::trackRevived();
    mBlocksLayer->rectifyBlocks();
    mBlocksLayer->reliveGame(true);
    SongManager::getInstance()->playEffect("mp3/unlock_song.mp3");
    // Counted on success only, so a declined offer uses up nothing; onGameOver() compares this
    // with the maximum.
    ++mReliveCount;
}

// Settling waits for the ad: gameOverCallBack() is handed over as the callback instead of being
// called here. Without a song the placement text carries 0 as the id.
void GameScene::gameOver() {
    const SongModel* song = SongManager::getInstance()->getSong();
    GameData::getInstance()->showInterstitialAd([this] { gameOverCallBack(); },
                                                fmt::format("gameover;game_over;{}", song ? song->getID() : 0));
}

// Replaces the field while the scene stays. A difficulty change keeps the song, its noted best
// score and the open overlays; any other call starts over with beginAfresh() and opens both
// overlays again.
void GameScene::gameAgain(Ref* difficultyChange) {
    const SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    const SongModel* song = SongManager::getInstance()->getSong();
    // Record and song come from two managers and must agree on a loaded song. This is checked
    // before anything is torn down, so a refusal leaves the old field and result page intact.
    if (!record || !song || record->getID() != song->getID() || !song->getIsSongLoaded()) {
        Log::info("GameScene::gameAgain rejected invalid current song record={} song={}", fmt::ptr(record),
                  fmt::ptr(song));
        return;
    }
    if (!mBlocksLayer) return;

    // Needs the old field, which it resets, so it has to run before that field is removed.
    startCallback();
    if (difficultyChange) {
        // The number lives in the old field; it is handed to the player here because that field is
        // about to go.
        GameData::getInstance()->setRandomCjNum(mBlocksLayer->getCurCjNum());
    } else {
        beginAfresh(*record);
    }
    mTopBarLayer->setShowRewardCoins(false);
    mBlocksLayer->removeFromParent();
    // The result page and the last field have gone, as with a new scene.
    Director::get().noteScreenGone();
    addField(true);

    if (difficultyChange) {
        // Acts on the new field, so it must follow addField(). changeInterFaceUI() shows the
        // button again.
        showFieldNode(fieldNode::kBackBtn, false);
        mBlocksLayer->reductionGuide(false);
    } else {
        onHardLayer();
        onInterFaceLayer();
    }
    gameEvent::trackEntered();
}

// Clears all that belongs to a single game. mIsFirstPlay is left out on purpose of its meaning: it
// follows the song, not the game, so a replay keeps it.
void GameScene::startCallback() {
    mPickGoldNum = mSongRewardGold = mCurStarNum = mReliveCount = 0;
    mGameMode = kGameModePlay;
    mIsFromFirstSong = mIsTaskSong = mIsGameOverShown = false;

    SongManager::getInstance()->reset();
    mBlocksLayer->reset();
    mBlocksLayer->setGameMode(kGameModePlay);
    removeResultPage();
    // The overlays lie above the pause panel, so the difficulty can change while the old field's is open.
    removeChildByName(nodeName::kBgLayer);
}

void GameScene::beginAfresh(const SongRecordModel& record) {
    GameData* player = GameData::getInstance();
    player->setIsTrySong(false);
    player->setLevelRankType(record.getHardChoose());
    // GameResult::saveTo() compares against this value, so it must be noted before the game is
    // played. A difficulty change skips it, as the best over all difficulties is the same for the
    // same song.
    player->setPreAllBestScore(record.getAllBestScore());
    player->setCurAllBestScore(0);

    Audio::stopMusic();
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    initBgLoading();
}

void GameScene::restartGame() {
    gameEvent::trackClick("ENDPAGE_REPLAY_CLICK");
    GameData::getInstance()->songEnterType = "replay";
    gameAgain(nullptr);
    countLoadoutPrompt();
}

void GameScene::onNewSongGameAgain() {
    // Set before the rebuild and never set back, so no later song in this scene counts as the one
    // it was made for.
    mIsFirstPlay = false;
    gameAgain(nullptr);
    countLoadoutPrompt();
}

void GameScene::startNextSong() {
    GameData* player = GameData::getInstance();
    player->setIsTrySong(false);
    player->setIsRePlayRIFinish(false);
    gameEvent::trackClick("ENDPAGE_NEXT_CLICK");

    SongRecordManager* records = SongRecordManager::getInstance();
    const SongRecordModel* current = records->getCurPlaySong();
    const SongRecordModel* next = current ? records->getNextSong(current->getID(), true, true) : nullptr;
    // Without a current record or a next song nothing is started and the result page stays as it
    // is.
    if (!next) return;

    player->songEnterType = "next";
    const bool inPlace = player->getIsGameScene();
    // Selects the song, so it must come before onNewSongGameAgain(), whose rebuild reads the
    // current record and song. Outside a game scene there is no field to rebuild, and the third
    // argument is true instead.
    records->startGamePlay(next->getID(), false, !inPlace, true);
    if (inPlace) onNewSongGameAgain();
}
