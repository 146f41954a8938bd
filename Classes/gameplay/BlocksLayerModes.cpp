// The difficulty, and what each mode does when its chart ends.
#include "gameplay/BlocksLayer.h"

#include "gameplay/BlockRow.h"
#include "gameplay/Hazard.h"
#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "rewards/PassRewardDialog.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/DifficultyModel.h"
#include "songs/SongDifficulty.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

/// Hard and expert songs begin at this row of the difficulty table; easy and normal ones stay below it.
constexpr int kFirstHardModel = 10;

bool isGentleRank() {
    return currentSongDifficulty() == SongDifficulty::Easy || currentSongDifficulty() == SongDifficulty::Normal;
}

void advanceCheckpoint(int lives) {
    auto* data = GameData::getInstance();
    const SongModel* song = SongManager::getInstance()->getSong();
    // Reported before the checkpoint moves on, so the event names the stage just finished.
    analytics().trackMultiEvent(
        "FINISH_STAGE_0914", "SONG_NAME_0914;GAME_MODE_0914;FINISH_STATE_0914;START_LIFE_0914",
        fmt::format("{};LEVEL_{};TRUE;{}", song ? song->getFileName() : "", data->getCurCheckpoint(), lives));

    const int checkpoint = data->getCurCheckpoint() + 1;
    data->setCurCheckpoint(checkpoint);
    // From stage 13 the tempo rises by 10 on every other stage. The die state picks which: 0
    // raises it on 13, 15 and so on, 1 on 14, 16 and so on.
    if (checkpoint >= 13 && checkpoint % 2 != data->getIsDieState()) data->setBpmNum(data->getBpmNum() + 10);
}

}  // namespace

void BlocksLayer::setDifficultyModel(int index) {
    // An index without a row keeps the current difficulty, so stepping past the table's end
    // changes nothing.
    if (DifficultyModel* row = SongManager::getInstance()->getDifficultyListId(index)) mDifficulty = row;
}

// Only resets the index; rectifyBlocks() then loads the row it points to.
void BlocksLayer::rewindSongDifficulty() {
    if (currentSongDifficulty()) mCurPlayTimes = isGentleRank() ? 0 : kFirstHardModel;
}

void BlocksLayer::stepDifficulty() {
    auto* data = GameData::getInstance();
    ++mTilesSinceStep;
    // An early home stage stops getting harder at difficulty 9, though its tiles are still
    // counted.
    if (mMode == Mode::HomeStage && data->getCurCheckpointDifficulty() >= 9 && data->getCurCheckpoint() < 20) return;
    if (mTilesSinceStep % data->getCurCheckpointDifficultyRules() != 0) return;
    mTilesSinceStep = 0;

    if (isSongMode()) {
        // Easy and normal songs stop at row 9: from 8 the step goes ahead (9 < 10), from 9 it
        // doesn't. Hard and expert ones keep counting.
        if (!isGentleRank() || mCurPlayTimes + 1 < kFirstHardModel) setDifficultyModel(++mCurPlayTimes);
        return;
    }
    data->setCurCheckpointDifficulty(data->getCurCheckpointDifficulty() + 1);
    setDifficultyModel(data->getCurCheckpointDifficulty());
    if (isNewCheckpointMode()) mCurCheckpointDifficulty = data->getCurCheckpointDifficulty();
}

void BlocksLayer::rectifyBlocks() {
    if (isSongMode()) {
        rewindSongDifficulty();
    } else {
        // GameData works the difficulty out from the score, so it has to be read back afterwards.
        GameData::getInstance()->setCurCheckpointDifficultyRules(false, mCurScore);
        mCurCheckpointDifficulty = GameData::getInstance()->getCurCheckpointDifficulty();
    }
    setDifficultyModel(isSongMode() ? mCurPlayTimes : mCurCheckpointDifficulty);

    const auto next = std::ranges::find_if(mRows, [](const BlockRow* row) { return !row->getIsPlayed(); });
    // If the next row due has already sunk below the screen, it is marked as played, so that
    // moveRow() doesn't count it as a miss.
    if (next != mRows.end() && (*next)->getPositionY() < 0) (*next)->setIsPlayed(true);
}

void BlocksLayer::onNextGameModeStart() {
    if (mMode != Mode::HomeStage) return setGameMode(kGameModeChartEnd);
    // The field may be gone by the time the ad closes, hence the weak pointer.
    const auto goOn = [field = WeakPtr(this)] {
        if (field) field->LevelPassCallBack();
    };
    GameData::getInstance()->showInterstitialAd(goOn, "game;NextGameModeStart");
}

void BlocksLayer::LevelPassCallBack() {
    // The ad's callback can come late, so a run that is over by then isn't moved on.
    if (!mIsGameOver) setGameMode(kGameModeChartEnd);
}

// The first chart end leads to the reward stage and sets mIsTargetReached; a later call finds that
// flag and passes the stage. Normal songs outside the new checkpoints never get that far and loop
// through onEndlessMode() instead.
void BlocksLayer::setGameMode(EGAME_MODE mode) {
    if (mode != kGameModeChartEnd) return;
    mBuilder.beginPass(mLineHeight);
    removeAll(mHazards);

    if (mIsTargetReached) {
        mIsStagePassed = true;
        Audio::pauseMusic();
        closePausePanel();
        isNewCheckpointMode() ? mPassCallback(this) : passStage();
    } else if (!isNewCheckpointMode() && currentSongDifficulty() == SongDifficulty::Normal) {
        onEndlessMode();
    } else {
        // New-checkpoint stages keep their rows on the field, and addJiangLi() consumes them.
        if (!isNewCheckpointMode()) clearField();
        mIsTargetReached = true;
        addJiangLi();
    }
}

void BlocksLayer::onEndlessMode() {
    // The first call plays the reward stage, and later ones start a lap. The flag must be set
    // before addJiangLi(), which would otherwise remove the guide background that a lap shows
    // again.
    if (!std::exchange(mIsEndlessLap, true)) {
        clearField();
        addJiangLi();
        return;
    }
    removeChildByName(fieldNode::kSecondTrail);
    setChildVisible(fieldNode::kBackBtn, true);
    setChildVisible(nodeName::kGuideBg, true);
    clearRows();
    // The song is rewound before addBlocks(), which would otherwise find no notes left in the
    // chart.
    SongManager::getInstance()->reset();
    // Lets checkSongEnd() work again, so that this lap can end too.
    mIsInRewardStage = false;
    addBlocks();
    showSong();
    // A player who paused in the reward stage begins the lap with a touch.
    mIsStarted ? schedule(&BlocksLayer::updateOne) : stopGame();
}

void BlocksLayer::clearField() {
    removeAll(mFallingCoins);
    clearRows();
    setChildVisible(nodeName::kGuideBg, false);
}

void BlocksLayer::passStage() {
    clearField();
    overHide();
    runAfter(this, 0.2f, [] { SongManager::getInstance()->playEffect("mp3/qiehuan.mp3"); });

    auto* reward = PassRewardDialog::create();
    addChild(reward, 2001, nodeName::kPassRewardDialog);
    reward->initView(true, 0.2f);
    reward->setFinishCallback([this] { onStageRewardClosed(); });
    if (TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer()) {
        // Lifts the bar above the dialog at 2001 so its coins stay in view; onStageRewardClosed()
        // puts it back to 200.
        bar->setZOrder(2002);
        bar->setShowRewardCoins(true);
        bar->setGoldBgNewVisible(false);
    }
    advanceCheckpoint(mLifeVal);
}

void BlocksLayer::onStageRewardClosed() {
    if (TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer()) bar->setZOrder(200);
    if (!mHomeCallback) return;
    Audio::pauseMusic();
    GameData::getInstance()->setBestScore(0);
    mHomeCallback(this);
}

// Empties the field for a new run. Lives, difficulty, star count and the endless-lap flag keep
// their values.
void BlocksLayer::reset() {
    clearRows();
    unschedule(&BlocksLayer::updateOne);
    mIsGameOver = mIsStarted = mIsPressStart = false;
    mCurScore = mCurPlayedBlockCount = 0;
    mBuilder.beginPass(0);
    mBuilder.rowsAdded = 0;
    mBuilder.afterLongRest = false;
}
