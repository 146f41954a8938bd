/*
 * Plays the current checkpoint's song on a field of blocks and leads each way of ending it to the
 * same reward step. Entering starts the song and adds the field, whose callbacks then drive the
 * run. A death either offers a revival or ends the run, while a pass first moves the player on.
 * The endings meet in gameOverCallBack(), which stores the stars, pays the coins and opens the
 * reward dialog.
 */
#include "home/CheckpointNewDialog.h"

#include "core/Log.h"
#include "gameplay/BlocksLayer.h"
#include "gamescene/GameReliveDialog.h"
#include "gui/Kit.h"
#include "home/NovicesRewardDialog.h"
#include "home/RuStoreNewbeeRewardDialog.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FullAdsHandler.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "player/GameInitManager.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/CheckpointNewModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"

namespace {

constexpr int kCoinsPerRun = 60;
constexpr int kLeastCoinsForRevive = 100;
constexpr int kCheckpointCount = 40;

bool isFirstCheckpoint() {
    return GameData::getInstance()->getCurCheckpointNew() == 0;
}

// Takes the song from the current checkpoint's entry. The reset runs whether or not the song
// started, and the caller learns which from the result.
bool startCheckpointSong() {
    GameData* player = GameData::getInstance();
    SongManager* songs = SongManager::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    const int songId = songs->getCheckpointNewListId(player->getCurCheckpointNew())->getCheckpointAll();

    records->setIsGamePlaying(false);
    player->songEnterType = "normal";
    const bool started = records->startGamePlay(songId, false, false);
    songs->reset();
    return started;
}

void raiseTopBar() {
    TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer();
    if (!bar) return;
    bar->setZOrder(2002);
    bar->setShowRewardCoins(true);
    bar->setGoldBgNewVisible(false);
}

}  // namespace

void CheckpointNewDialog::onEnter() {
    Layer::onEnter();
    initView();
}

void CheckpointNewDialog::onExit() {
    // Done while the dialog still exists: the interstitial callbacks made here capture it.
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    GameData::getInstance()->setBannterAdsVisible(false);
    Layer::onExit();
}

void CheckpointNewDialog::initView() {
    GameData::getInstance()->setIsEndOfNoviceBoot(false);
    addModalMask(this, 0)->setName(nodeName::kBgLayer);
    if (!startCheckpointSong()) {
        // Not at once: the scene may still be entering.
        scheduleOnce(&CheckpointNewDialog::giveUp, 0);
        return;
    }
    addField();
    ThinkingAnalyticsLibrary::getInstance()->trackEventByName("newuser_firstpage");
}

void CheckpointNewDialog::addField() {
    BlocksLayer* field = BlocksLayer::create(winSize().width, winSize().height, 4, 4, false, true, false);
    if (!field) return;
    field->setGameOverCallback([this] { onGameOver(); });
    field->setGameStartCallback([this] { onGameStart(); });
    field->setAddGoldCallback([] {
        GameData* player = GameData::getInstance();
        player->setGoldNum(player->getGoldNum() + 1);
    });
    // getField() finds the field by this name; without it a revival, the star count and the
    // closing would find nothing.
    field->setName(nodeName::kBlocksLayer);
    field->addScoredLable();
    // Going home ends the run just as declining a revival does.
    field->setHomeCallback([this] { onReliveCanceled(); });
    field->setPassCallback([this] { onPassGame(); });
    addChild(field, 1);
    field->addSensitivity(true, false);
}

void CheckpointNewDialog::giveUp() {
    removeFromParent();
    if (mRemoveCallback) mRemoveCallback(this);
}

// Looks the field up on each call instead of keeping a pointer, so it is null before the field is
// added and after closeField().
BlocksLayer* CheckpointNewDialog::getField() const {
    return getChildByName<BlocksLayer>(nodeName::kBlocksLayer);
}

void CheckpointNewDialog::onGameStart() {
    const SongModel* song = SongManager::getInstance()->getSong();
    if (!song) return;
    auto* channel = ThinkingAnalyticsLibrary::getInstance();
    channel->trackEventByNameAndList("newuser_firstsong", "song_name", song->getFileName());

    const GameData* player = GameData::getInstance();
    const int games = player->getGamePlayNum();
    // The event above goes out whatever the count; this extra one is for the second and third game
    // alone.
    if (games != 2 && games != 3) return;
    // Names and values are joined by semicolons in the same order, so the file name belongs to
    // song_name and the enter type to song_enter_type.
    channel->trackEventByNameAndList(games == 2 ? "newuser_secondsong" : "newuser_thirdsong",
                                     "song_name;song_enter_type", song->getFileName() + ";" + player->songEnterType);
}

// Ends the run once the revivals are used up. Before that, the coins decide: 99 end the run, 100
// bring the offer. The coins are just compared here, not taken.
void CheckpointNewDialog::onGameOver() {
    if (mReliveCount >= GameInitManager::getInstance()->getReviveMAXTimes()) {
        onReliveCanceled();
        return;
    }
    if (GameData::getInstance()->getGoldNum() >= kLeastCoinsForRevive) {
        addGameReliveDialog();
    } else {
        onReliveCanceled();
    }
    // Reached after an offer and after a lack of coins, but not when the revivals are used up,
    // since no further video is needed then.
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    if (!ads->isRewardedAdLoaded()) ads->requestRewardedAds();
}

void CheckpointNewDialog::addGameReliveDialog() {
    if (isFirstCheckpoint()) analytics().trackEvent("NEWGUIDE_DEAD");
    GameReliveDialog* offer = GameReliveDialog::create(kReliveByVideo, false, false);
    if (!offer) return;
    if (const BlocksLayer* field = getField()) {
        offer->setCompleteScore(GameReliveDialog::percentPlayed(field->getCurPlayedBlockCount(), field->getTilesNum()));
    }
    offer->setConfirmCallback([this](Ref* sender) { onReliveConfirmed(sender); });
    offer->setDismissCallback([this] { onReliveCanceled(); });
    // The offer hangs on the running scene, not on this dialog, so closeField() has to look for it
    // there.
    runningScene()->addChild(offer, 2001, nodeName::kGameReliveDialog);
}

void CheckpointNewDialog::onReliveConfirmed(Ref* offer) {
    if (isFirstCheckpoint()) analytics().trackEvent("NEWGUIDE_REVIVAL");
    GameData::getInstance()->setBannterAdsVisible(false);
    BlocksLayer* field = getField();
    if (!offer || !field) return;
    field->rectifyBlocks();
    field->reliveGame(true);
    SongManager::getInstance()->playEffect("mp3/unlock_song.mp3");
    // Counted after the field has been revived, so a confirmation without a sender or a field uses
    // up no revival.
    ++mReliveCount;
}

// The first checkpoint moves on without a star and without an interstitial. Later ones need at
// least one star to move on, and the ad comes before the ending.
void CheckpointNewDialog::onReliveCanceled() {
    if (isFirstCheckpoint()) {
        onPassCallback();
        gameOverCallBack();
        return;
    }
    if (getField() && getField()->getStarCount() > 0) onPassCallback();
    GameData::getInstance()->showInterstitialAd([this] { gameOverCallBack(); }, "checkpoint;other");
}

void CheckpointNewDialog::onPassGame() {
    onPassCallback();
    GameData::getInstance()->showInterstitialAd([this] { gameOverCallBack(); }, "checkpoint;passgame");
}

// Compares the checkpoint played with the highest one reached. With 3 reached, replaying 2 changes
// neither the maximum nor the first-game state, while playing 3 raises the maximum to 4. With none
// reached yet, the sign-in guide is switched on as well.
void CheckpointNewDialog::onPassCallback() {
    GameData* player = GameData::getInstance();
    const int reached = player->getMaxCheckpointNew();
    player->setIsEndOfNoviceBoot(isFirstCheckpoint());
    mIsPass = false;

    if (reached == 0) {
        player->setGuideSignIn(true);
        player->setSignInState(true);
    } else if (player->getCurCheckpointNew() != reached) {
        return;
    }
    if (player->getIsFirstGame()) {
        player->setIsFirstGame(false);
        player->fetchRemoteSongList();
    }
    player->setMaxCheckpointNew(reached + 1);
    // Tests the value from before the increase: 39 gives true, while 40 raises the maximum to 41
    // but gives false.
    mIsPass = reached < kCheckpointCount;
}

void CheckpointNewDialog::gameOverCallBack() {
    // Several endings can lead here; a second pass would pay the coins and add the reward dialog
    // again.
    if (std::exchange(mIsGameOverShown, true)) return;
    raiseTopBar();
    closeField();
    addSprite(this, "level18/js3_bg_0.jpg", winSize().center(), {.name = nodeName::kOverPrompt, .z = 102});

    GameData* player = GameData::getInstance();
    // Paid for a lost run too, and before the notification, so that its listeners can read the new
    // total.
    player->setGoldNum(player->getGoldNum() + kCoinsPerRun);
    postNotification(notice::kGoldUp);
    addRewardDialog();
}

void CheckpointNewDialog::closeField() {
    if (BlocksLayer* field = getField()) {
        // Keeps the best result: 3 stars replace a stored 2, and 1 star does not. This has to
        // happen before the field, which holds the count, is removed.
        GameData* player = GameData::getInstance();
        const int checkpoint = player->getCurCheckpointNew();
        if (player->getStarNum(checkpoint) < field->getStarCount())
            player->setStarNum(checkpoint, field->getStarCount());
        field->removeFromParent();
    }
    if (auto* offer = findInScene<GameReliveDialog>(nodeName::kGameReliveDialog)) offer->onRemove();
    removeFromScene(nodeName::kBgLayer);  // The field's pause panel.
    Audio::stopMusic();
}

void CheckpointNewDialog::addRewardDialog() {
    constexpr int kRewardZ = 999999;
    const std::string channel = FunctionLibrary::getInstance()->getChannel();
    Log::info("TestNewbee channel={}", channel);
    // An exact comparison: any other channel name leads to the general dialog.
    if (channel == "RuStore") {
        addChild(RuStoreNewbeeRewardDialog::create(), kRewardZ);
    } else {
        addChild(NovicesRewardDialog::create(), kRewardZ);
    }
}
