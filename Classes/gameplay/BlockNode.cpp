/*
 * Builds a tile's pictures, answers its touch and can turn it into a letter. Entering the stage
 * chooses the colour and builds a short or a long look, which also settles the score and the
 * number of segments. The touch step reads these to choose the hit effect, then either ends at
 * once or plays the long tile first; both ways lead to the same callback. The length and the speed
 * multiple must therefore be set before the tile enters.
 */
#include "gameplay/BlockNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/DeviceManager.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "gameplay/TileLook.h"
#include "gui/Kit.h"
#include "myad/FunctionLibrary.h"
#include "player/GameData.h"
#include "player/LevelWordsManager.h"
#include "songs/SongNoteModel.h"

namespace {

constexpr char kHead[] = "file";
constexpr char kRecordTip[] = "RecordTip";
constexpr int kInnerZ = 100;
constexpr int kPulsingSkin = 25;
/// How far the rows move while one segment of a long tile is played.
constexpr float kSegmentTravel = 115;

Size unitSize() {
    const GameData* data = GameData::getInstance();
    return {data->getBlockUnitWidth(), data->getBlockUnitHeight()};
}

TileLook currentLook(int color) {
    return {fieldTheme(), GameData::getInstance()->getCurSkin(), color};
}

std::int64_t millisSinceMidnight() {
    // At 01:02:03.250 this gives 3,723,250: the local time supplies the whole seconds, the running
    // clock the last three digits.
    const std::tm now = Clock::localNow();
    return (now.tm_hour * 3600LL + now.tm_min * 60 + now.tm_sec) * 1000 + Clock::nowMillis() % 1000;
}

std::string letterPicture(const std::string& letter) {
    if (FunctionLibrary::getInstance()->getChannel() != "RuStore") return fmt::format("wordslevel/n/{}.png", letter);
    return fmt::format("wordslevel/rustore/n/{:02}.png", LevelWordsManager::getInstance()->getCharIndex(letter));
}

}  // namespace

BlockNode* BlockNode::create(const SongNoteModel& note, BLOCK_TYPE type) {
    return make<BlockNode>(note.getTileLength(), type);
}

BlockNode::BlockNode(float tilesCount, BLOCK_TYPE type) : mBlockType(type), mTilesCount(tilesCount) {
    setContentSize(unitSize());
}

void BlockNode::onEnter() {
    Sprite::onEnter();
    // A tile that enters the stage again keeps its look, colour and score.
    if (!getInnerPicture()) initView();
}

void BlockNode::initView() {
    // A row may have given the tile its own height; the looks below are measured in units of the
    // field.
    setContentSize(unitSize());
    mBlockColor = Random::between(1, kColorCount);
    mTilesCount > 1 ? buildLongLook() : buildShortLook();

    const Vec2 below = center() - Vec2(0, getInnerPicture()->getHeight() / 2 + 20);
    addLabel(this, "new_record", 33, below, {.maxWidth = 200, .name = kRecordTip, .visible = false, .z = 200});
}

void BlockNode::buildShortLook() {
    const TileLook look = currentLook(mBlockColor);
    const bool isHalf = mTilesCount <= 0.5f;
    mScore = 1;
    auto* inner = addCentered(this, isHalf ? look.half() : look.whole(),
                              {.name = kPlainName, .scale = kBaseScale, .tag = kInnerPictureTag, .z = kInnerZ});
    if (look.theme == FieldTheme::Default && look.skin == kPulsingSkin && !isHalf) {
        // The pulse swings between 1.35 and 1.5, and the hit box swings with it.
        inner->runAction(pulse(0.3f, 0.9f * kBaseScale, kBaseScale));
    }
}

void BlockNode::buildLongLook() {
    // This must come before currentLook(), which carries the colour into the choice of pictures.
    if (fieldTheme() == FieldTheme::Flower) mBlockColor = 1;
    const TileLook look = currentLook(mBlockColor);
    const TileLook::Long pieces = look.longPieces();
    // A length of 2.5 scores 3 + 1 = 4 points.
    mScore = static_cast<int>(std::ceil(mTilesCount)) + 1;

    auto* inner =
        addCentered(this, pieces.inner, {.opacity = 0, .scale = kBaseScale, .tag = kInnerPictureTag, .z = kInnerZ});
    addCentered(inner, pieces.head, {.name = kHead, .z = kInnerZ});
    if (!DeviceManager::getInstance()->isLowMemoryDevice()) {
        const float scale = look.theme == FieldTheme::Beach ? 1.25f : 1;
        addParticles(inner, look.trail(), inner->center(), {.name = fieldNode::kTrail, .scale = scale, .z = kInnerZ});
    }

    // This sprite is made just to be measured; it is not added to the tile.
    const float pitch = vkr_CreateSprite(pieces.body)->getHeight() * kBaseScale;
    const float fitting = pitch > 0 ? std::trunc(mTilesCount * getHeight() / pitch) : 0;
    // With units 240 high, a length of 2.5 and a pitch of 100, 6 segments fit; a multiple of 1.5
    // makes them 9. The floor of 2 also marks the tile as long for showTouchBegin().
    mNormalTileNum = std::max(static_cast<int>(mBlocksFromMultiple * fitting), 2);

    const auto addSegment = [&](const std::string& picture, int index) {
        return addSprite(this, picture, center() + Vec2(0, static_cast<float>(index) * pitch),
                         {.scale = kBaseScale, .tag = kInnerPictureTag + index, .z = kInnerZ - index});
    };
    // Of 6 segments, bodies take the indexes 1 to 3 and the end takes 4. With 2 there is no body
    // and the end takes 1.
    const int endIndex = std::max(mNormalTileNum - 2, 1);
    for (int index = 1; index < endIndex; ++index) addSegment(pieces.body, index);
    Sprite* end = addSegment(pieces.end, endIndex);
    // An end picture higher than the pitch is raised by half the difference: at 140 against 100 it
    // moves up 20, so its lower edge stays where a body's would be.
    end->setPositionY(end->getPositionY() + (end->getHeight() * kBaseScale - pitch) / 2);
}

void BlockNode::updateRecordTipLabel(int scoreBefore, bool doubled) {
    Node* tip = getChildByName(kRecordTip);
    if (!tip) return;
    const GameData* data = GameData::getInstance();
    const int best = data->getPreAllBestScore();
    // With a best of 100, a tile of 3 points shows the tip at 98, as it reaches 101, and also at
    // exactly 100. From 101 on the best is already passed and the tip is hidden.
    const int scoreAfter = scoreBefore + mScore * (doubled ? 2 : 1);
    tip->setVisible(data->getOriginPreAllBestScore() > 0 && scoreBefore <= best && best < scoreAfter);
}

void BlockNode::showTouchBegin(bool hit) {
    // This flag is separate from mIsPlayed, which a row can set from outside without using up the
    // touch step.
    if (std::exchange(mTouched, true)) return;
    mIsPlayed = true;
    mTouchStartTime = millisSinceMidnight();

    // A long tile that passed without a hit ends at once, like a short one.
    const bool longForm = hit && mNormalTileNum > 1;
    chooseHitEffect(longForm);
    longForm ? playLongTile() : fireTouchEnd();
}

void BlockNode::chooseHitEffect(bool longForm) {
    const GunEffect effect = gunEffect(GameData::getInstance()->getCurGun(), longForm);
    mParticleStr = effect.file;
    mSc = effect.scale;
    if (const Sprite* inner = getInnerPicture()) {
        const Vec2 offset(-30, longForm ? -45 : -20);
        // The offset is meant for a picture at kBaseScale. A letter stands at scale 1, so its
        // offset shrinks to two thirds.
        mPos = inner->convertToWorldSpace({}) + (inner->at(1, 1) + offset) * (inner->getScale() / kBaseScale);
    }
}

void BlockNode::playLongTile() {
    const float speed = GameData::getInstance()->getBlockMoveSpeed() * mBlocksFromMultiple;
    // mNormalTileNum is above 1 only once the long look is built, so the inner picture is there.
    const Sprite* inner = getInnerPicture();
    if (Node* head = inner->getChildByName(kHead)) head->setOpacity(0);
    // The trail climbs as fast as the tile falls, and so stays on the sight.
    if (Node* trail = inner->getChildByName(fieldNode::kTrail)) trail->runAction(moveBy(3, {0, speed * 0.683f * 3}));

    const int laterSegments = mNormalTileNum - 2;
    // At a speed of 460 and a multiple of 1, 4 later segments take 115 / 460 * 4 = 1 second, plus
    // 0.1. With 2 segments just the 0.1 is left, and the timer hangs on the inner picture itself.
    const float seconds = kSegmentTravel / speed * static_cast<float>(laterSegments) + 0.1f / mBlocksFromMultiple;
    runAfter(getChildByTag(kInnerPictureTag + laterSegments), seconds, [this] { fireTouchEnd(); });
}

void BlockNode::fireTouchEnd() {
    // The member is emptied before the call, while the callback and what it holds live on until
    // the call returns.
    std::exchange(mTouchEndCallback, nullptr)(this);
}

void BlockNode::changeWord(const std::string& letter) {
    mLetter = letter;
    Sprite* inner = getInnerPicture();
    if (letter.empty() || !inner) return;
    // A pulse would blow the letter up to the tile's scale again.
    inner->stopAllActions();
    inner->setScale(1);
    // A long tile's inner picture was made with opacity 0 and would leave the letter unseen.
    inner->setOpacity(255);
    inner->removeChildByName(kHead);
    inner->setPicture(letterPicture(letter));
}
