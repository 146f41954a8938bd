// Turning the chart's notes into rows.
#include "gameplay/BlocksLayer.h"

#include <algorithm>

#include "core/Random.h"
#include "gameplay/BlockRow.h"
#include "gameplay/TilePlan.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "scene/Director.h"
#include "songs/CheckpointModel.h"
#include "songs/DifficultyModel.h"
#include "songs/SongManager.h"
#include "songs/SongNoteModel.h"

namespace {

// Reads the chart note by note and builds rows above the screen, ahead of play. spawnDistance in
// mBuilder is the running position: rests and notes both push it up by their height, while
// advanceClock() lowers it as the song plays. A rest only leaves a gap and may drop a pick-up; a
// note becomes a row with one tile, whose column and speed are chosen here. The builder also
// remembers the last column, half rows and long rests, so notes must be added in chart order.
constexpr int kRowsAboveScreen = 6;
/// A run of rests this long, in tiles, carries a pick-up.
constexpr float kPickUpRest = 24;
constexpr float kSpeedTileTempo = 150;
/// Every home scene lowers the late stages' tempo, until a stage is lost.
constexpr int kSlowestStageTempo = 10;
/// A short note that only takes up room.
constexpr char kFillerNote[] = "C-99[L]";

}  // namespace

void BlocksLayer::addBlocks() {
    if (GameData::getInstance()->getIsFirstGame() && !mIsEndlessLap && mBuilder.rowsAdded > mTilesNum) return;
    // With 4 rows per screen, building goes on until 10 are listed. Rests add no row, so the loop
    // runs on past them until the chart has no more notes.
    while (std::ssize(mRows) < mRowsPerScreen + kRowsAboveScreen && addNextBlock()) {
    }
}

bool BlocksLayer::addNextBlock() {
    const SongNoteModel* note = SongManager::getInstance()->nextTile();
    if (!note) return false;
    note->getIsEmpty() || note->getLength() <= 0 ? addRest(note->getTileLength()) : addNoteRow(*note);
    return true;
}

void BlocksLayer::addRest(float length) {
    const float height = length * mUnit.height;
    mBuilder.spawnDistance += height;
    // Rests in a row add up: 10 and then 15 tiles make 25, enough for a pick-up, while any note
    // sets the sum back to zero.
    mBuilder.restRun += length;
    if (length >= mDifficulty->getIntervalKorKL()) mBuilder.afterLongRest = true;
    if (mBuilder.restRun < kPickUpRest) return;

    mBuilder.restRun = 0;
    // The distance already includes this rest, so half its height is taken off to reach the
    // middle: from 1000, a rest of 400 puts the pick-up at 1200.
    const Vec2 place(winSize().width * Random::real(0.2f, 0.8f), mBuilder.spawnDistance - height / 2);
    // Hearts still falling count as lives, so no more are offered than the maximum can hold.
    if (mHasBonusLives && !mBuilder.hasDroppedLife && mLifeVal + std::ssize(mFallingLives) < mMaxLives) {
        mBuilder.hasDroppedLife = true;
        addLBlocks(place);
    } else {
        addGBlocks(place);
    }
}

void BlocksLayer::addNoteRow(const SongNoteModel& note) {
    const auto* data = GameData::getInstance();
    const bool isHalf = note.getTileLength() < 1;
    const TilePlan plan = mIsExcellentModel ? TilePlan::fromNoteText(note.getNoteStr()) : TilePlan{nextColumn()};
    const float multiple = speedMultiple(plan.special == TilePlan::Special::Speed);

    auto* tile = BlockNode::create(note);
    tile->setIsLastBlock(SongManager::getInstance()->getIsSongFinished());
    tile->setColFloat(plan.column);
    tile->setIsHalfBlock(isHalf);
    tile->setBlocksFromMultiple(multiple);
    tile->setTouchEndCallback([this](BlockNode* played) { onBlockTouchEnded(played); });

    auto* row = BlockRow::create(kSongTile);
    row->setBlockRowIndex(mBuilder.rowsAdded++);
    row->setContentSize({mUnit.width, note.getTileLength() * mUnit.height});
    row->setBlocksFromMultiple(multiple);
    // Whatever its speed, the row reaches the line at the same moment, when its note sounds.
    const double way = mBuilder.spawnDistance - mLineHeight + data->getBlockMoveSpeed() * data->getCheckTime();
    // With the line at 400, a way of 1000 and a multiple of 1.5, the row starts at 1900 and covers
    // 1500 in the time a plain row covers 1000.
    row->setPosition({0, static_cast<float>(mLineHeight + way * multiple)});
    addChild(row);
    row->addBlock(tile);
    mRows.push_back(row);

    if (isHalf && note.getNoteStr() == kFillerNote) {
        // Counts as played, so the hidden row is neither shot nor missed, yet its height still
        // spaces the notes after it.
        row->setIsPlayed(true);
        tile->setVisible(false);
    } else {
        offerLetter(*tile);
        plan.dress(*tile);
    }
    // The plain height, without the multiple, keeps the next note on the song's time.
    mBuilder.spawnDistance += row->getHeight();
    mBuilder.restRun = 0;
    mBuilder.lastColumn = plan.column;
    mBuilder.afterHalfRow = isHalf;
}

// A long rest goes before a half row, and its flag is used up by the first note that asks for a
// column.
float BlocksLayer::nextColumn() {
    const float last = mBuilder.lastColumn;
    if (std::exchange(mBuilder.afterLongRest, false)) {
        return stepColumn(*mDifficulty, last, mDifficulty->getIntervalDistance());
    }
    if (mBuilder.afterHalfRow) return stepColumn(*mDifficulty, last, mDifficulty->getInterval());
    return drawColumn(*mDifficulty, last);
}

float BlocksLayer::speedMultiple(bool isSpeedTile) const {
    float multiple = isSpeedTile ? std::max(mTempoRatio, 1.0f) : mTempoRatio;
    float tempo = mBaseTempo;
    if (mMode == Mode::HomeStage) {
        const auto* data = GameData::getInstance();
        const int checkpoint = data->getCurCheckpoint();
        const int stageTempo = SongManager::getInstance()->getCheckpointListId(checkpoint - 1)->getCheckpointBpm();
        tempo = stageTempo > 0 ? stageTempo : 100;
        // Past stage 12 the saved tempo replaces the stage's own, but never below 10: a saved -75
        // gives 5, which becomes 10.
        multiple = (checkpoint > 12 ? std::max(data->getBpmNum() + 80, kSlowestStageTempo) : tempo) / mBaseTempo;
    }
    // Lifts a slow speed tile towards a tempo of 150: at 100 it runs 1.5 times as fast, from 150
    // up it gains nothing.
    if (isSpeedTile) multiple *= std::max(1.0f, kSpeedTileTempo / tempo);
    return multiple + (mIsEndlessLap ? endlessSpeedGain(mBaseTempo, mCurPlayedBlockCount, mTilesNum) : 0);
}

void BlocksLayer::offerLetter(BlockNode& tile) {
    if (mIsInvincible || isVeryFirstGame()) return;
    const std::string letter = LevelWordsManager::getInstance()->changeWord(mCurPlayedBlockCount);
    // Rows are built ahead while the played count stands still, so the mark keeps several of them
    // from carrying the same letter.
    if (letter.empty() || mBuilder.letterMark == mCurPlayedBlockCount) return;
    mBuilder.letterMark = mCurPlayedBlockCount;
    tile.changeWord(letter);
}

// The row may be destroyed here, so callers must not use the reference afterwards.
void BlocksLayer::removeRow(BlockRow& row) {
    row.removeFromParent();
    std::erase(mRows, &row);
}

void BlocksLayer::clearRows() {
    removeAll(mRows);
}
