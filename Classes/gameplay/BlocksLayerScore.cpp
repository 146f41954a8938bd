// The score, the progress bar with its stars, and coins that were picked up.
#include "gameplay/BlocksLayer.h"

#include <algorithm>

#include "core/Random.h"
#include "gameplay/BlockNode.h"
#include "gameplay/FieldLayout.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "player/GameData.h"
#include "songs/SongManager.h"

namespace {

constexpr int kStarsPerLap = 3;
/// The percentages that earn a lap's first two stars; the end of the song earns the third.
constexpr float kStarThresholds[] = {32.5f, 65.5f};

}  // namespace

// Pays out a finished tile: its coin if it is a gold one, its score, and then the progress of the
// stage or the lap.
void BlocksLayer::onBlockTouchEnded(BlockNode* tile) {
    if (!tile) return;
    removeBlockTx();
    if (Node* inner = tile->getInnerPicture()) {
        inner->removeChildByName(fieldNode::kTrail);
        if (inner->getName() == fieldNode::kGoldTile) {
            // The coin becomes a child of the field, not of the tile, so the tile's centre goes
            // through world space to become a place in the field.
            const Vec2 place = convertToNodeSpace(inner->convertToWorldSpace(inner->center()));
            mGoldShowAc(addSprite(this, kCoinPicture, place, {.name = fieldNode::kFalling}), false);
        }
    }
    addScore(tile->getScore() * (mDoublesScore ? 2 : 1));
    // Both progress methods read this count, so it has to go up before they run.
    ++mCurPlayedBlockCount;
    stepDifficulty();
    mMode == Mode::HomeStage ? updateStageProgress() : updateLapProgress();
}

void BlocksLayer::addScore(int points) {
    mCurScore += points;
    if (mScoreLabel) {
        mScoreLabel->setString(std::to_string(mCurScore));
        mScoreLabel->runAction(scaleThrough({{0.1f, 1.3f}, {0.1f, 1}}));
    }

    const auto* data = GameData::getInstance();
    // A stored best of 0 announces no record, so a player without an earlier score does not see
    // the label.
    const bool isRecord = data->getOriginPreAllBestScore() >= 1 && mCurScore > data->getPreAllBestScore();
    // The label fades out but is never hidden again here, so its visibility doubles as the mark
    // that the record was already announced.
    if (!isRecord || !mNewRecordLabel || mNewRecordLabel->isVisible()) return;
    mNewRecordLabel->setVisible(true);
    mNewRecordLabel->setOpacity(0);
    mNewRecordLabel->runAction(sequence(delay(0.35f), fadeIn(0.3f), delay(5), fadeOut(0.5f)));
}

// Works out the percentage within the current lap and grants at most one star per call. The lap's
// third star comes from awardLapStar.
void BlocksLayer::updateLapProgress() {
    const int lap = mStarCount / kStarsPerLap;
    // Stars 0 to 2 belong to lap 0 and 3 to 5 to lap 1. A normal run therefore stops counting at 3
    // stars and an endless one at 6.
    if (lap > (mIsEndlessLap ? 1 : 0)) return;
    // With 200 tiles and 230 played in lap 1, this gives 115 - 100 = 15 percent.
    showProgress(100.0f * mCurPlayedBlockCount / mTilesNum - 100 * lap);

    const int stars = mStarCount % kStarsPerLap;
    // With two stars in the lap the table has no further entry, and the size check must come first
    // to keep the index inside it.
    if (stars >= std::ssize(kStarThresholds) || mCurPercent < kStarThresholds[stars]) return;
    ++mStarCount;
    addStarTx();
    // One above the stars earned so far; beginRun passes 1 when there are none yet.
    if (isNewCheckpointMode()) setCurNewXg(mStarCount + 1);
}

// Measures a home stage by tiles played against its target, and grants the reward once.
void BlocksLayer::updateStageProgress() {
    const bool isReached = mCurPlayedBlockCount >= mCurCheckpointScored;
    // A target of 0 counts as reached straight away, so the division is never made with it.
    showProgress(isReached ? 100 : 100.0f * mCurPlayedBlockCount / mCurCheckpointScored);
    // A long tile may score after the last life has gone.
    if (!isReached || mIsTargetReached || mIsGameOver) return;
    // Set before the reward, so that tiles which score afterwards return above and do not earn it
    // again.
    mIsTargetReached = true;
    addJiangLi();
}

// Grants a star without checking a threshold, and fills the bar.
void BlocksLayer::awardLapStar() {
    ++mStarCount;
    addStarTx();
    // Lifts the count to the share that the stars stand for, so that the next lap does not begin
    // below 0 percent. With 200 tiles, the third star gives at least 200 and the sixth at least
    // 400. A higher count is kept.
    mCurPlayedBlockCount = std::max(mCurPlayedBlockCount, mTilesNum * mStarCount / kStarsPerLap);
    showProgress(100);
}

void BlocksLayer::showProgress(float percent) {
    // Stored even when there is no bar, because updateLapProgress compares it with the star
    // thresholds.
    mCurPercent = percent;
    if (!mProgressBar) return;
    mProgressBar->setPercentage(percent);
    onBarAc(mProgressBar->getBarTimer(), percent);
}

// Can run again on the same field: the bar, the labels and the pause button are created when
// missing and otherwise reused.
void BlocksLayer::addScoredLable() {
    if (!mProgressBar) addProgressBar();
    if (mMode == Mode::HomeStage) {
        // Has to come before addScoreLabels, which writes the current score into the new label.
        mCurScore = 0;
    } else {
        mTouchScope = true;
    }
    if (!mNewRecordLabel) addScoreLabels();

    Node* pause = getChildByName(fieldNode::kBackBtn);
    if (!pause) {
        pause =
            addButton(this, "level4/yxy_bt_2.png", {25, winSize().height - 25 - notchHeight()},
                      [this] { onZtCallback(); }, {.anchor = anchor::kTopLeft, .name = fieldNode::kBackBtn, .z = 100});
    }
    revealDisplay(pause);
    // The very first game shows neither the pause button nor the lives.
    isVeryFirstGame() ? pause->setVisible(false) : addLife(false, false);

    if (mScoreLabel) mScoreLabel->setVisible(true);
    mProgressBar->setVisible(true);
}

// Builds the bar, then lines up its front with its back and hangs the sockets and the moving head
// on the front. If either part is missing, the bare bar stays and no stars are added.
void BlocksLayer::addProgressBar() {
    mProgressBar =
        put(this, vkrUIProgressBar::create("level4/yxy_pic_1_3.png", "level4/yxy_pic_1.png"),
            {winSize().width / 2, winSize().height - 170}, {.name = "scoredProgressBar", .z = kDisplayZOrder});
    Node* front = mProgressBar->getBarTimer();
    Node* back = mProgressBar->getBackgroundTimer();
    if (!front || !back) return;

    // Shifts the front by half the difference in width. With a front of 300 and a back of 320 it
    // moves by -10, which brings the left ends together when both are anchored at their centres.
    front->setPositionX(front->getPositionX() + (front->getWidth() - back->getWidth()) / 2);
    // The middle of the front's left end, in the front's own coordinates, since the next two
    // sprites are its children.
    const Vec2 start = front->at(0, 0.5f);
    Node* sockets = addSprite(front, "level4/yxy_pic_2_3.png", start - Vec2(5, 0), {.anchor = anchor::kLeft, .z = 1});
    Node* head = addSprite(front, "level4/yxy_pic_2_2_2.png", start,
                           {.anchor = {0.3f, 0.5f}, .name = fieldNode::kTopSp, .z = 1});
    for (Node* piece : {front, back, sockets, head}) revealDisplay(piece);
    // A home stage earns no stars.
    mMode == Mode::HomeStage ? sockets->setVisible(false) : addStar();
}

// Lays out six invisible pictures along the bar, named mStar1 to mStar6. The bar must already
// exist and be in place, since its width and position are read here.
void BlocksLayer::addStar() {
    const float width = mProgressBar->getWidth();
    for (int star = 1; star <= 2 * kStarsPerLap; ++star) {
        const bool isCrown = star > kStarsPerLap;
        // Pictures 4 to 6 take the places of 1 to 3 again, but with the crown and 5 higher.
        const int k = isCrown ? star - kStarsPerLap : star;
        // Measured from the middle of the bar. With a width of 300, the first star lies at 100 -
        // 150 - 2 = -52 and the third at 300 - 150 - 6 = 144.
        const Vec2 offset(width * k / kStarsPerLap - width / 2 - 2 * k, isCrown ? 5 : 0);
        addSprite(this, isCrown ? "level4/yxy_ic_3.png" : "level4/yxy_ic_2.png", mProgressBar->getPosition() + offset,
                  {.name = fmt::format("mStar{}", star), .opacity = 0, .z = kDisplayZOrder});
    }
}

void BlocksLayer::addScoreLabels() {
    const Vec2 top = winSize().at(0.5f, 0.925f);
    mScoreLabel = addBitmapText(this, "level4/yxy_t_1.fnt", std::to_string(mCurScore), top - Vec2(0, 10),
                                {.name = "scoredLable", .z = kDisplayZOrder});
    revealDisplay(mScoreLabel);
    mNewRecordLabel = addLabel(this, "new_record", 33, top + Vec2(0, 40),
                               {.color = {255, 209, 85},
                                .maxWidth = 240,
                                .name = "newReocrdLabel",
                                .outline = kFieldTextOutline,
                                .visible = false,
                                .z = kDisplayZOrder});
}

void BlocksLayer::mGoldShowAc(Node* coin, bool sound) {
    if (sound) SongManager::getInstance()->playEffect("mp3/getgold.mp3");
    addParticles(this, "zhUi/jl_jinbi_texture.plist", coin->getPosition() + Vec2(0, coin->getHeight()), {.z = 1000});

    // The three moves cover 70, 20 and 10 percent of the rise, each slower than the one before. A
    // rise of 300 is split into 210, 60 and 30.
    const float rise = Random::between(230, 330);
    coin->setScale(1);
    coin->runAction(sequence(moveBy(0.05f, {0, 0.7f * rise}), moveBy(0.025f, {0, 0.2f * rise}),
                             moveBy(0.025f, {0, 0.1f * rise}), delay(0.2f),
                             spawn(moveBy(0.1f, {0, -100}), fadeOut(0.1f)), call([this] { mAddGoldCallback(this); }),
                             removeSelf()));
    // Runs beside the toss and has no end of its own; it stops when the toss removes the coin.
    coin->runAction(repeatForever(animateNumbered("zhUi/jinbi_%d.png", 1, 5, 0.032f)));
}
