// One frame of the run: the rows move, and those at the line are shot or missed.
#include "gameplay/BlocksLayer.h"

#include <algorithm>
#include <cmath>

#include "gameplay/BlockRow.h"
#include "gui/Motion.h"
#include "io/Audio.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "scene/Director.h"
#include "songs/SongDifficulty.h"

namespace {

/// The gun fires when a row is this near the line.
constexpr float kCueReach = 20;

float moveSpeed() {
    return GameData::getInstance()->getBlockMoveSpeed();
}

}  // namespace

// A negative frame time may reach the song clock, but the hazards get zero instead.
void BlocksLayer::updateOne(float frame) {
    if (mIsGameOver) return;
    runStep(songSeconds(frame), std::max(frame, 0.0f));
}

void BlocksLayer::moveWithoutUpdate() {
    if (mIsGameOver || !mIsStarted || !isTicking() || !isScheduled(&BlocksLayer::updateOne)) return;
    // The updates have run this frame's real time already; only the song has moved on.
    runStep(songSeconds(Director::kUpdateSeconds), 0);
}

// The clock moves first, so that rows added at the end of the step are placed from an up-to-date
// spawn distance.
void BlocksLayer::runStep(double seconds, float realSeconds) {
    // The song may move back after a gap; what falls on its own time does not.
    const float distance = static_cast<float>(moveSpeed() * seconds);
    advanceClock(seconds);

    runHazardTimer(realSeconds);
    upLxBlocks(realSeconds);
    upGBlocks(distance);
    upLBlocks(distance);

    const std::size_t rowsBefore = mRows.size();
    // moveRow() may remove the row it is given. Going backwards, a removal shifts only rows that
    // have already moved, and the size check covers a step that removes more.
    for (std::size_t i = rowsBefore; i-- > 0;) {
        if (i < mRows.size()) moveRow(*mRows[i], distance);
    }
    if (mRows.size() < rowsBefore && !mIsTargetReached) addBlocks();

    if (mIsGameOver) {
        stopGame();
        // The second's delay leaves time for the missed row's one-second blink.
        scheduleOnce(&BlocksLayer::onGameOver, 1);
    } else if (!mIsInRewardStage) {
        checkSongEnd();
    }
}

double BlocksLayer::songSeconds(float seconds) {
    const Director& director = Director::get();
    // Several updates can share one frame; the first with time to run gives the clock the music
    // position, and the rest only take their share through nextUpdate().
    if (seconds > 0 && director.getFrameNumber() != mClockFrame) {
        mClockFrame = director.getFrameNumber();
        mClock.beginFrame(director.getFrameUpdates(), director.getFrameSeconds() * director.getTimeScale(),
                          Audio::getMusicHeardPosition(), director.getShowingSeconds());
    }
    return mClock.nextUpdate(seconds);
}

void BlocksLayer::advanceClock(double seconds) {
    // Falls at the plain speed, without a row's multiple, because addNoteRow() applies that when
    // it places the row. At speed 1000, a step of 0.02 s takes 20 off.
    mBuilder.spawnDistance -= moveSpeed() * seconds;
    mPlayTime = mClock.now();
}

// Chooses one outcome per row and step: missed, removed below the screen, or moved and perhaps
// shot. With a unit height of 200 and the line at 400, an unplayed row can be shot from 500 down
// and is missed below 300.
void BlocksLayer::moveRow(BlockRow& row, float distance) {
    const float multiple = row.getBlocksFromMultiple();
    const float y = row.getPositionY() - distance * multiple;
    const float window = mUnit.height / 2;

    // A fast row can jump the whole reach in one frame.
    if (!row.getIsAnimation() && y <= mLineHeight + kCueReach && row.getPositionY() >= mLineHeight - kCueReach) {
        cueShots(row);
    }
    if (!row.getIsPlayed() && y < mLineHeight - window) {
        miss(row, y);
    } else if (y <= -row.getHeight() * std::max(multiple, 1.0f)) {
        removeRow(row);
    } else {
        row.setPositionY(y);
        // shoot() may remove the row, so nothing here may use it afterwards.
        if (!row.getIsPlayed() && y <= mLineHeight + window && isUnderSight(row)) shoot(row);
    }
}

void BlocksLayer::cueShots(BlockRow& row) {
    row.setIsAnimation(true);
    aimAtAnimation(false);

    const BlockNode* tile = row.getTile();
    if (!tile) return;
    // One aim per segment, in step with the fall: at speed 1000 and multiple 1 the pause is 0.1 s,
    // so three segments are aimed at after 0, 0.1 and 0.2 s.
    const float pause = 100 / moveSpeed() / tile->getBlocksFromMultiple();
    for (int k = 1; k < tile->getNormalTileNum(); ++k) {
        runAfter(tile->getChildByTag(kInnerPictureTag + k), k * pause, [this] { aimAtAnimation(false); });
    }
}

bool BlocksLayer::isUnderSight(const BlockRow& row) const {
    return row.getTile() && isCollsion(row.getTile()->getInnerPicture(), getSight());
}

// The row must have a tile, which isUnderSight() has checked for the caller.
void BlocksLayer::shoot(BlockRow& row) {
    BlockNode& tile = *row.getTile();
    updateBlockRecordTipLabel();
    if (!tile.getLetter().empty()) LevelWordsManager::getInstance()->addProgress();
    row.showTouchBegin(&tile, true);
    addBlockTx(tile);

    if (tile.getTilesCount() <= 1) {
        removeRow(row);
        // The shake is timed on the layer because the row has just left the field.
        runAfter(this, 0.1f, [this] { updateShake(); });
        return;
    }
    const float multiple = tile.getBlocksFromMultiple();
    for (int k = 0; k < tile.getNormalTileNum(); ++k) {
        Node* segment = tile.getChildByTag(kInnerPictureTag + k);
        if (!segment) continue;
        // Segments vanish one after another: at speed 1000 and multiple 1 the third waits 2 * 115
        // / 1000 = 0.23 s. The row itself stays listed until it has fallen off the screen.
        segment->runAction(sequence(delay(k * 115 / moveSpeed() / multiple), fadeOut(0), delay(0.1f / multiple),
                                    call([this] { updateShake(); })));
    }
}

void BlocksLayer::updateBlockRecordTipLabel() {
    int score = mCurScore;
    for (const BlockRow* row : mRows) {
        BlockNode* tile = row->getTile();
        if (!tile) continue;
        // Each label gets the score expected before its tile is played: with 10 points now and
        // tiles worth 3 and 2, the first gets 10 and the second 13. This relies on mRows keeping
        // chart order.
        tile->updateRecordTipLabel(score, mDoublesScore);
        score += tile->getScore();
    }
}

void BlocksLayer::checkSongEnd() {
    // Rows are refilled only as others leave, so an empty field means that the chart is used up.
    bool hasEnded = mRows.empty();
    if (currentSongDifficulty() == SongDifficulty::Normal) {
        // Normal songs award the star while the last row is still on the field, at star counts
        // such as 2 or 5. The others do so at 2 stars, and then end even if rows remain.
        if (isSongMode() && mRows.size() == 1 && mStarCount % 3 == 2) awardLapStar();
    } else if (mStarCount == 2 && (hasEnded || mCurPlayedBlockCount >= mTilesNum)) {
        awardLapStar();
        hasEnded = true;
    }
    if (!hasEnded) return;

    unschedule(&BlocksLayer::updateOne);
    // Keeps runStep() from checking for the end again while the ad or the reward is on.
    mIsInRewardStage = true;
    onNextGameModeStart();
}
