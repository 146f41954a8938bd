// Lives and shields, the end of a run, and the revive.
#include "gameplay/BlocksLayer.h"

#include "core/Random.h"
#include "gameplay/BlockRow.h"
#include "gameplay/FieldLayout.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/SongDifficulty.h"
#include "songs/SongManager.h"

namespace {

// Deals the lives, shows them as hearts, and takes or returns them one at a time. mLifeVal is the
// shared count, and the heart tagged kFirstLifeTag + i stands for life i, so the tag arithmetic
// must follow every change of the count. A miss costs a life or a shield; at zero lives it sets
// mIsGameOver, which runStep() turns into a delayed onGameOver(). endRun() then closes the field
// and calls the game-over callback, while reliveGame() clears the flag and prepares the rows for
// play to go on.
constexpr char kFullHeart[] = "level4/yxy_ic_1_2.png";
constexpr char kEmptyHeart[] = "level4/yxy_ic_1.png";
constexpr char kShield[] = "mShield";
constexpr int kBonusLives = 2;

/// `fromRight` counts heart widths.
Vec2 heartPlace(Size heart, float fromRight, int line) {
    return {winSize().width - 60 - heart.width * fromRight,
            winSize().height - line * (heart.height + 2) - notchHeight()};
}

/// Where a caught heart jumps to before it flies off.
Vec2 getRandomPos() {
    constexpr Vec2 kOffsets[] = {{-140, -100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86},
                                 {150, -32},   {116, -138}, {30, -156},   {-40, -136}};
    return Random::pick(kOffsets);
}

}  // namespace

bool BlocksLayer::isVeryFirstGame() {
    return GameData::getInstance()->getIsFirstGame() && GameData::getInstance()->getMaxCheckpointNew() == 0;
}

void BlocksLayer::changeLifeNotification() {
    // Must be set before the rebuild, because dealLives() and addLife() both read it.
    mHasBonusLives = true;
    onUpdateLife(false, false);
}

void BlocksLayer::onUpdateLife(bool instant, bool oneLife) {
    for (int i = 0; i < kLifeIconCount; ++i) removeChildByTag(kFirstLifeTag + i);
    // Without clearing this flag addLife() would return at once and leave no hearts. The rebuild
    // also deals the lives afresh, so lost ones come back.
    mHasLifeIcons = false;
    addLife(instant, oneLife);
}

void BlocksLayer::addLife(bool instant, bool oneLife) {
    // Repeated calls do nothing, so the lives aren't dealt twice.
    if (std::exchange(mHasLifeIcons, true)) return;
    dealLives(oneLife);

    const bool inTwoLines = mLifeVal >= kLifeIconCount;
    for (int i = 0; i < std::min(mMaxLives, kLifeIconCount); ++i) {
        auto* heart = addSprite(
            this, i < mLifeVal ? kFullHeart : kEmptyHeart, {},
            {.name = fmt::format("Life{}", i), .scale = 0.85f, .tag = kFirstLifeTag + i, .z = kDisplayZOrder});
        const Size size = heart->getContentSize();
        // In one line with three lives the hearts sit 2.5, 1.5 and 0.5 widths from the right. In
        // two lines the first three keep those places, and the next two go below at 2 and 1.
        heart->setPosition(!inTwoLines ? heartPlace(size, mMaxLives - i - 0.5f, 1)
                           : i < 3     ? heartPlace(size, 2.5f - i, 1)
                                       : heartPlace(size, 5 - i, 2));
        if (!instant) revealDisplay(heart);
    }
    if (mHasBonusLives && !GameData::getInstance()->getIsRePlayRIFinish()) onBlocksTouchStartGame();
}

// Sets the count and the maximum together; they differ when oneLife applies, as an Easy or Hard
// song then gives 1 of 3. A song without a known difficulty leaves both as they were. The bonus
// comes on top, turning 1 of 1 into 3 of 3.
void BlocksLayer::dealLives(bool oneLife) {
    const auto difficulty = currentSongDifficulty();
    if (GameData::getInstance()->getIsFirstGame()) {
        mLifeVal = mMaxLives = 3;
    } else if (!isSongMode() || !SongManager::getInstance()->getSong()) {
        mLifeVal = mMaxLives = 1;
    } else if (difficulty) {
        mMaxLives = difficulty == SongDifficulty::Easy || difficulty == SongDifficulty::Hard ? 3 : 1;
        mLifeVal = oneLife ? 1 : mMaxLives;
    }
    if (!mHasBonusLives) return;
    mLifeVal += kBonusLives;
    mMaxLives += kBonusLives;
}

// `y` is where this step would have put the row. Once the target is reached a miss costs no life.
void BlocksLayer::miss(BlockRow& row, float y) {
    bool isShielded = false;
    if (!mIsTargetReached && isLifeAtStake()) {
        updateBlockRecordTipLabel();
        beginInvincibility();
        // Decided before any life is taken: a shield is spent on the last life, not while others
        // are left.
        isShielded = mLifeVal <= 1 && shieldsMiss();
        if (isShielded) {
            mGunPerk = kNoPerk;
            showShieldTx();
        } else {
            // The run takes no extra step for the loss: the rows that follow must still meet their notes.
            loseLife();
        }
    }

    // With a life left, the row is consumed and the run goes on. At zero it blinks at its new
    // height while runStep() ends the run.
    if (mLifeVal <= 0) {
        row.runAction(blink(1, 4));
        row.setPositionY(y);
        SongManager::getInstance()->playEffect("mp3/error.mp3");
        mIsGameOver = true;
    } else {
        row.consume();
    }
    if (!isShielded) onPoSui();
}

void BlocksLayer::beginInvincibility() {
    mIsInvincible = true;
    // upInvincibleMode() follows one second later. Until the flag falls, offerLetter() hands out
    // no letters.
    scheduleOnce(&BlocksLayer::upInvincibleMode, 1);
}

void BlocksLayer::loseLife() {
    --mLifeVal;
    // The count falls first, so it now indexes the heart just lost: going from 3 to 2 empties the
    // heart with offset 2.
    if (auto* heart = getChildByTag<Sprite>(kFirstLifeTag + mLifeVal)) heart->setPicture(kEmptyHeart);
}

bool BlocksLayer::isSongOn(SongDifficulty difficulty) const {
    return isSongMode() && currentSongDifficulty() == difficulty;
}

// kMeteorShield is absent here, so it doesn't stop a miss; strike() checks for it separately.
bool BlocksLayer::shieldsMiss() const {
    return mGunPerk == kShieldAnywhere || (mGunPerk == kShieldOnExpert && isSongOn(SongDifficulty::Expert)) ||
           (mGunPerk == kShieldOnNormal && isSongOn(SongDifficulty::Normal));
}

void BlocksLayer::addShield() {
    if (mGunPerk == kDoubleScore && currentSongDifficulty() == SongDifficulty::Normal) mDoublesScore = true;
    const bool isMeteorShield = mGunPerk == kMeteorShield;
    // The icon appears when the perk can work in this song: a meteor shield needs an expert song,
    // the others follow shieldsMiss().
    if (!(isMeteorShield ? isSongOn(SongDifficulty::Expert) : shieldsMiss())) return;

    reveal(addSprite(this, isMeteorShield ? "level10/yxhd_ic_2.png" : "level10/yxhd_ic_1.png",
                     {70, 0.8f * winSize().height}, {.name = kShield, .z = 100}),
           0.2f);
}

void BlocksLayer::showShieldTx() {
    // Read from the perk as it is now, so a caller that spends a shield has to leave mGunPerk at
    // something other than kMeteorShield.
    const bool stays = mGunPerk == kMeteorShield;
    auto* burst = addSprite(this, stays ? "level10/yxhd_pic_3.png" : "level10/yxhd_pic_1.png", lookPosition(),
                            {.opacity = 0, .scale = 0, .z = 100});
    burst->runAction(
        sequence(spawn(scaleTo(0.1f, 1), fadeIn(0.1f)), spawn(scaleTo(0.5f, 1.2f), fadeOut(0.5f)), removeSelf()));
    addCentered(burst, stays ? "level10/yxhd_pic_4.png" : "level10/yxhd_pic_2.png", {.opacity = 0})
        ->runAction(sequence(fadeIn(0.1f), fadeOut(0.5f)));

    if (Node* icon = getChildByName(kShield)) {
        // The 0.6 s delay lets the burst (0.1 s in, 0.5 s out) finish first. The icon then
        // flickers, and either fades back in or is removed if the shield is spent.
        icon->runAction(sequence(delay(0.6f), repeat(sequence(fadeOut(0.1f), fadeIn(0.1f)), 2), fadeOut(0.1f),
                                 stays ? fadeIn(0.1f) : removeSelf()));
    }
}

void BlocksLayer::mLifeShowAc(Node* pickUp) {
    const Vec2 jump = getRandomPos();
    // Looked up before the count rises, so with 2 lives it finds offset 2, the first empty heart.
    // If there is no such icon, the same spot is computed: 2.5 - 2 = 0.5 widths from the right.
    const Node* icon = getChildByTag(kFirstLifeTag + mLifeVal);
    const Vec2 target = icon ? icon->getPosition()
                             : heartPlace(vkr_CreateSprite("NewUi/aixin1.png")->getContentSize(), 2.5f - mLifeVal, 1);
    // The life counts from the catch, though its heart fills about half a second later, on
    // arrival.
    ++mLifeVal;
    SongManager::getInstance()->playEffect("mp3/getgold.mp3");

    const auto fillHeart = [this] {
        // mLifeVal is read on arrival, not at the catch. If the new life is lost in flight, this
        // refills a heart that is already full instead of the one just emptied.
        if (auto* heart = getChildByTag<Sprite>(kFirstLifeTag + mLifeVal - 1)) heart->setPicture(kFullHeart);
    };
    pickUp->runAction(sequence(moveBy(0.1f, jump * 0.8f), moveBy(0.1f, jump * 0.2f), delay(0.03f), moveTo(0.3f, target),
                               call(fillHeart), fadeOut(0.01f), removeSelf()));
}

void BlocksLayer::onGameOver() {
    setChildVisible(fieldNode::kGuideLabel2, false);
    endRun(this);
}

void BlocksLayer::onGameOverGameScene() {
    endRun(nullptr);
}

void BlocksLayer::endRun(Ref* sender) {
    mIsGameOver = true;
    mIsStarted = false;
    setInPlay(false);
    closePausePanel();
    removeBlockTx();
    setChildVisible(nodeName::kTouchPrompt, false);
    setChildVisible(nodeName::kGuideBg, false);
    // Comes last, so the callback finds the run already stopped and its prompts hidden.
    mGameOverCallback(sender);
}

void BlocksLayer::reliveGame(bool resetLives) {
    removeBlockTx();
    if (!mIsGameOver) return;
    mIsGameOver = false;
    if (resetLives) {
        // Cleared before the lives are dealt; otherwise dealLives() would add the bonus and
        // addLife() could start the run by itself.
        mHasBonusLives = false;
        onUpdateLife(true, true);
    }
    setChildVisible(nodeName::kTouchPrompt, true);

    const Node* sight = getSight();
    for (BlockRow* row : mRows) {
        BlockNode* tile = row->getTile();
        // Rows already below the line would be missed as soon as play goes on, so they are
        // consumed without a shot.
        if (row->getPositionY() < mLineHeight) {
            row->setIsAnimation(true);
            row->consume();
        } else if (tile && sight && row->getPositionY() < getHeight() + mUnit.height) {
            tile->stopAllActions();
            // Tiles from the line to just above the screen are centred on the sight: with the
            // sight at 320 and a tile 100 wide, x becomes 270.
            tile->setPositionX(sight->getPositionX() - tile->getWidth() / 2);
        }
    }
}
