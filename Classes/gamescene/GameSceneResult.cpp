// Settling a game, and the result page's panel and count-down.
#include "gamescene/GameScene.h"

#include <algorithm>

#include "gameplay/BlocksLayer.h"
#include "gamescene/GameEvents.h"
#include "gamescene/GameReliveDialog.h"
#include "gamescene/GameResult.h"
#include "gamescene/ScorePanel.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "songlist/TopBarLayer.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// Seconds between two steps of the count-up. A step takes a tenth of what is left, so the length
// of the count grows slowly with the score.
constexpr float kCountTickSeconds = 0.03f;
/// Touches are blocked while more than this is left to count.
constexpr int kNearlyCounted = 499;

// Both positions are in the page's own space, because the particles become its children. The
// caller therefore has to convert the window's top edge before passing it as `top`.
void celebrate(Node* page, Vec2 top) {
    SongManager::getInstance()->playEffect("mp3/gssh.mp3");
    addParticles(page, "zhUi/js_tx_1.plist", page->center() + Vec2(0, 510), {.z = 2});
    addParticles(page, "zhUi/caidai_texture.plist", top + Vec2(0, 50), {.z = 2});
}

/// A node that is taken off lives to the end of the frame, and a replay loads the next field's pictures in that frame:
/// the page lets go of its own at once, and its whole screen's worth goes before the field's come.
void letGoOfPictures(Node& node) {
    // Nodes that are not sprites are merely walked through, so a sprite nested below a plain node
    // still loses its frame.
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setSpriteFrame(nullptr);
    for (Node* child : node.getChildren()) letGoOfPictures(*child);
}

}  // namespace

void GameScene::gameOverCallBack() {
    // The flag is set before anything is booked, so a second call returns here and neither the
    // coins nor the game counter are added twice.
    if (mIsGameOverShown || !mBlocksLayer) return;
    closeOverlays();
    mIsGameOverShown = true;
    GameData* player = GameData::getInstance();
    ++player->mOverGameNum;

    SongRecordModel* record = SongRecordManager::getInstance()->getCurPlaySong();
    if (record) analytics().trackEvent(fmt::format("SONG_GAMEOVER_{}", record->getID()));
    mTopBarLayer->setShowRewardCoins(true);
    Audio::stopMusic();

    // This has to run before the novice flag is cleared below, because finishField reads that flag
    // to decide whether the save counts as a first play.
    const GameResult result = finishField(record);
    player->setNovicesRewardPlayGame(false);
    if (auto* offer = getChildByName<GameReliveDialog>(nodeName::kGameReliveDialog)) offer->onRemove();

    if (record) mSongRewardGold = result.rewardFor(*record);
    const int coins = mSongRewardGold + mPickGoldNum;
    addResultPage(result, coins);
    if (coins > 0) player->gainGold(coins, "ROTARY_NOMAL");
    // Booked with the coins and the record, so that no kill during the count-up can lose the box's share.
    if (result.score > 0) player->setCurCountBx(player->getCurCountBx() + result.score);
    gameEvent::trackResultPage(result);
    onContinueCallback();

    // The dialog lies above the result page (201 against 102) but below the touch blocker (10000),
    // so with a score to count it takes no taps until the blocker goes.
    if (LevelWordsManager::getInstance()->gameLetterCount > 0) addWordRewardDialog();
}

// Reads score, tiles and lives before the field is hidden, then reports the play to the record
// manager. Without a record the result is still returned for the page, but nothing is saved and no
// finish is tracked.
GameResult GameScene::finishField(SongRecordModel* record) {
    GameResult result{.score = mBlocksLayer->getCurScore(),
                      .tiles = mBlocksLayer->getCurPlayedBlockCount(),
                      .livesLeft = mBlocksLayer->getLifeVal()};
    SongRecordManager::getInstance()->finishGamePlay(result.tiles, result.score);
    mBlocksLayer->overHide();
    showFieldNode(nodeName::kGuideBg, false);
    if (record) {
        result.saveTo(*record, mIsFirstPlay && !GameData::getInstance()->getNovicesRewardPlayGame());
        gameEvent::trackFinished(result);
    }
    return result;
}

void GameScene::addResultPage(const GameResult& result, int coins) {
    Node* page = addSprite(this, "level18/js3_bg_0.jpg", winSize().center(), {.name = nodeName::kOverPrompt, .z = 102});
    // The page's own top edge lies outside the screen, so the window's top centre is converted
    // into the page's space for the panel and the particles.
    page->swallowTouches();
    // The picture is larger than the window.
    const Vec2 top = page->convertToNodeSpace(winSize().at(0.5f, 1));
    mScorePanel = put(page, ScorePanel::create(result, coins, top), {});

    const float scoreDelay = mScorePanel->getScoreDelay();
    if (result.crowns == 0) SongManager::getInstance()->playEffect("mp3/baoxiang.mp3");
    if (result.crowns >= GameResult::kCrownsPerLap) runAfter(page, scoreDelay + 0.25f, [=] { celebrate(page, top); });

    mScoreLeft = mOverScore = result.score;
    // With nothing to count, neither the blocker nor the timer is started, and the count-up's call
    // of showNewRecord does not happen either.
    if (result.score <= 0) return;
    addMc();
    scheduleOnce(&GameScene::delayScoreReduce, scoreDelay);
}

void GameScene::removeResultPage() {
    // Both timers go first: a replay may come during the delay or in the middle of the count, and
    // a later tick would use mScorePanel, which is null from here on.
    unschedule(&GameScene::delayScoreReduce);
    unschedule(&GameScene::onScoreReduce);
    removeChildByName(nodeName::kTouchPrompt);
    if (Node* page = getChildByName(nodeName::kOverPrompt)) {
        removeChild(page);
        letGoOfPictures(*page);
    }
    mScorePanel = nullptr;
}

// The blocker carries a name so that it can be found again by whichever comes first, the count
// getting near its end or the page being removed.
void GameScene::addMc() {
    addTouchBlocker(this, 10000, nodeName::kTouchPrompt);
}

void GameScene::delayScoreReduce() {
    schedule(&GameScene::onScoreReduce, kCountTickSeconds);
    // Cleared before the check below. A flag left over from the last game would make that check
    // return early and leave the blocker in place. A score of 499 or less frees touches right
    // here, before the first tick.
    mIsTouchPromptRemoved = false;
    releaseTouchesIfNearlyCounted();
}

void GameScene::onScoreReduce() {
    // Takes a tenth of the rest, but at least 2 so that small rests still shrink. From 1000 it
    // goes 900, 810, 729, 657, 592, 533, 480, so touches are released on the seventh tick.
    mScoreLeft -= std::max(mScoreLeft / 10, 2);
    releaseTouchesIfNearlyCounted();

    // The count ends when the rest falls below zero. A rest of 2 lands on 0, which shows the full
    // score but takes one more tick to end; a rest of 1 ends at once. The reset to 0 keeps the
    // shown score from passing mOverScore.
    const bool isCounted = mScoreLeft < 0;
    if (isCounted) mScoreLeft = 0;
    mScorePanel->showScore(mOverScore - mScoreLeft);
    if (!isCounted) return;
    unschedule(&GameScene::onScoreReduce);
    mScorePanel->showNewRecord();
}

void GameScene::releaseTouchesIfNearlyCounted() {
    if (mIsTouchPromptRemoved || mScoreLeft > kNearlyCounted) return;
    mIsTouchPromptRemoved = true;
    removeChildByName(nodeName::kTouchPrompt);
}
