// One run of a stage, from the level path's play button back to the path.
#include "home/HomeScene.h"

#include "gameplay/BlocksLayer.h"
#include "gamescene/GameReliveDialog.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "songs/CheckpointModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"

namespace {

// Runs one stage on the home scene: addSongLayerNew adds a BlocksLayer, its callbacks lead to
// onGameStart and onGameOver, and homeCallback takes it away and goes back to the level path. A
// lost run either goes on through onReliveConfirmed or ends through onReliveCanceled, an
// interstitial and gameOver. mIsHomeGameRunning keeps the tabs shut during play, and
// mIsGameOverHandled lets one game over through until a revive or homeCallback clears it.
constexpr int kCoinsForReviveOffer = 100;
constexpr int kFirstFasterCheckpoint = 20;

/// Late checkpoints speed up, every other one. The die state spares the one that was lost last.
void stepTempo() {
    GameData* player = GameData::getInstance();
    const int checkpoint = player->getCurCheckpoint();
    // The lowest bit of the checkpoint is compared with the die state. With die state 0,
    // checkpoint 21 gives 1 ^ 0 = 1 and gains 10, while 20 gives 0 and keeps its tempo; with die
    // state 1 it is the even ones that gain.
    if (checkpoint >= kFirstFasterCheckpoint && ((checkpoint & 1) ^ player->getIsDieState()) == 1) {
        player->setBpmNum(player->getBpmNum() + 10);
    }
}

}  // namespace

std::string HomeScene::getSongName() {
    const SongModel* song = SongManager::getInstance()->getSong();
    // Events still carry a name when there is no current song: the text null.
    return song ? song->getFileName() : "null";
}

void HomeScene::trackSongEntry(std::string_view event) {
    const GameData* player = GameData::getInstance();
    // Names and values are two semicolon lists in the same order, so a new name needs its value at
    // the same place.
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(
        event, "song_name;song_enter_type;song_enter_placement",
        fmt::format("{};{};{}", getSongName(), player->songEnterType, player->songEnterPlacement));
}

void HomeScene::trackEarlyGame(std::string_view step, std::string_view parameter, std::string_view value) {
    const int games = GameData::getInstance()->getGamePlayNum();
    // Reports the second and third game alone: at a count of 2 the step "song" is sent as
    // newuser_secondsong, at 3 as newuser_thirdsong.
    if (games != 2 && games != 3) return;
    ThinkingAnalyticsLibrary::getInstance()->trackEventByNameAndList(
        fmt::format("newuser_{}{}", games == 2 ? "second" : "third", step), fmt::format("song_name;{}", parameter),
        fmt::format("{};{}", getSongName(), value));
}

// The counterpart of returnToLevelPath, which brings the tab buttons back and turns the banner off
// again.
void HomeScene::onLevelPlayStart() {
    setBtnVisible(false);
    removeUiRoot();
    GameData::getInstance()->setBannterAdsVisible(true);
    setBlockLabelVisible(true);
}

void HomeScene::addSongLayerNew() {
    SongRecordManager* records = SongRecordManager::getInstance();
    const int target = records->getCurSongListId();
    // Both checks stand before the music is stopped and the tempo raised, so a refused start
    // leaves these alone.
    const SongModel* song = SongManager::getInstance()->getSong();
    // After a refused start the current song is an older one.
    if (!song || !records->getIsGamePlaying()) return returnToLevelPath();

    Audio::stopMusic();
    addScoreNode();
    stepTempo();

    auto* field = BlocksLayer::create(static_cast<int>(winSize().width), static_cast<int>(winSize().height), 4, 4,
                                      false, false, true);
    field->setGameStartCallback([this] { onGameStart(); });
    field->setGameOverCallback([this] { onGameOver(); });
    field->setAddGoldCallback([this] { onGoldCallBack(); });
    addChild(field, 1, nodeName::kBlocksLayer);
    // The blocks stay hidden until the start callback reaches onGameStart.
    field->setBlockVisible(false);
    field->onUpdateLife(true, false);
    // A target of -1 turns the major hurdles on and makes the song's short tile count the score to
    // reach; another value, such as 40, is passed on as it is.
    field->setMajorHurdles(target == -1);
    field->setCurCheckpointScored(target == -1 ? song->getShortTiles() : target);
    field->addSongBg(false);
    trackSongEntry("start_enter");
}

void HomeScene::addScoreNode() {
    GameData* player = GameData::getInstance();
    // Whatever an earlier run left, the guide values are 0 and 1 after this; the setters run only
    // on a difference.
    if (player->getGuideScore() != 0) player->setGuideScore(0);
    if (player->getGuideLife() != 1) player->setGuideLife(1);
}

void HomeScene::onGameStart() {
    // From here on onGameBtn ignores presses, until homeCallback clears the flag.
    mIsHomeGameRunning = true;
    GameData::showBtnMusic();
    if (BlocksLayer* field = getField()) {
        field->setBlockVisible(true);
        // Dropped so that this field cannot start the game a second time.
        field->setGameStartCallback(nullptr);
        field->addScoredLable();
        // Connected only now, so the field cannot send the player home before the game has begun.
        field->setHomeCallback([this] { homeCallback(); });
    }
    trackSongEntry("start_tap");
    trackEarlyGame("song", "song_enter_type", GameData::getInstance()->songEnterType);
}

void HomeScene::onGameOver() {
    // Sets the flag and leaves if it was already set, so a repeated report of the same loss does
    // nothing. onReliveConfirmed clears it, or the next loss would be ignored.
    if (std::exchange(mIsGameOverHandled, true)) return;
    GameData* player = GameData::getInstance();
    player->setBpmNum(0);
    // mRelivedTimes holds the revives left, not those used: onReliveConfirmed takes one off and
    // homeCallback refills it.
    if (mRelivedTimes == 0) return onReliveCanceled();

    player->setIsDieState(player->getCurCheckpoint() % 2 == 0 ? 1 : 0);
    // The gold is a threshold here and is not spent: 100 brings the offer, 99 goes straight to
    // onReliveCanceled.
    if (player->getGoldNum() >= kCoinsForReviveOffer) {
        addGameReliveDialog();
    } else {
        onReliveCanceled();
    }
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (!ads->isRewardedAdLoaded()) ads->requestRewardedAds();
}

void HomeScene::addGameReliveDialog() {
    auto* offer = GameReliveDialog::create(kReliveByVideo, false, false);
    if (const BlocksLayer* field = getField()) {
        offer->setCompleteScore(GameReliveDialog::percentPlayed(field->getCurPlayedBlockCount(), field->getTilesNum()));
    }
    offer->setConfirmCallback([this] { onReliveConfirmed(); });
    offer->setDismissCallback([this] { onReliveCanceled(); });
    addChild(offer, kResultZ, nodeName::kGameReliveDialog);
}

void HomeScene::onReliveConfirmed() {
    GameData* player = GameData::getInstance();
    SongManager* songs = SongManager::getInstance();
    const int checkpoint = player->getCurCheckpoint();
    // The list is read at one less than the checkpoint number: checkpoint 21 takes entry 20.
    analytics().trackEvent(
        fmt::format("Stage_Mode_Play_Game_Revive_{}", songs->getCheckpointListId(checkpoint - 1)->getCheckpointId()));
    analytics().trackMultiEvent("REVIVAL_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914",
                                fmt::format("{};LEVEL_{}", getSongName(), checkpoint));
    analytics().trackEvent("Stage_Mode_Play_Game_Revive_All");

    player->setBannterAdsVisible(false);
    songs->playEffect("mp3/jiesuan.mp3");
    if (BlocksLayer* field = getField()) {
        field->rectifyBlocks();
        field->reliveGame(true);
    }
    mIsGameOverHandled = false;
    --mRelivedTimes;
}

void HomeScene::onReliveCanceled() {
    // gameOver is handed over as a callback, so the end of the run waits for showInterstitialAd to
    // call it.
    GameData::getInstance()->showInterstitialAd([this] { gameOver(); }, "game;reliveCancel");
}

void HomeScene::homeCallback() {
    if (BlocksLayer* field = getField()) {
        // The count and the score are read from the field, so the record has to be finished before
        // the field is removed.
        SongRecordManager::getInstance()->finishGamePlay(field->getCurPlayedBlockCount(), field->getCurScore());
        field->setHomeCallback(nullptr);
        field->removeFromParent();
    }
    removeChildByName(nodeName::kOverPrompt);
    mIsHomeGameRunning = mIsGameOverHandled = false;
    mRewardCoins = mGoldPickedCount = 0;
    mRelivedTimes = kRevivesPerRun;

    mTopBar->setShowRewardCoins(false);
    GameData::getInstance()->setIsEnterSongsGame(kCheckpointTab);
    showTcDialog();
    returnToLevelPath();
}

void HomeScene::returnToLevelPath() {
    GameData::getInstance()->setBannterAdsVisible(false);
    showLevelView(true);
    setBtnVisible(true);
}
