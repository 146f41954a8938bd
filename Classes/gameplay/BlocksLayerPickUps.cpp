// Coins and hearts that fall through long rests, and the reward stage that leads into the gold rain.
#include "gameplay/BlocksLayer.h"

#include <cmath>

#include "gameplay/BlockRow.h"
#include "gui/Kit.h"
#include "songs/SongManager.h"

// Drops coins and hearts into the field, catches those that meet the sight, and stages the reward
// that leads to the gold rain. Falling items sit in two lists that movePickUps() lowers by the
// rows' distance; a caught one leaves its list but stays on screen, so its own animation can carry
// it away. addJiangLi() stops the row updates and consumes the rows left, and a second later
// delayTimeGoldNew() starts the rain's timers.
void BlocksLayer::addGBlocks(Vec2 position) {
    mFallingCoins.push_back(addSprite(this, kCoinPicture, position, {.name = fieldNode::kFalling}));
}

void BlocksLayer::addLBlocks(Vec2 position) {
    mFallingLives.push_back(addSprite(this, "gameSc/bLife.png", position, {.name = fieldNode::kFalling}));
}

// Near means within twice the node's own height: one 50 high counts up to 100 above or below the
// line. Meteors use the same test.
bool BlocksLayer::isNearLine(const Node& node) const {
    return std::abs(node.getPositionY() - mLineHeight) <= 2 * node.getHeight();
}

/// Lowers them, drops those that fell out, and hands over those that the sight caught.
std::vector<RefPtr<Node>> BlocksLayer::movePickUps(std::vector<RefPtr<Node>>& pickUps, float distance, float margin) {
    std::vector<RefPtr<Node>> caught;
    std::erase_if(pickUps, [&](Node* pickUp) {
        pickUp->setPositionY(pickUp->getPositionY() - distance);
        if (isNearLine(*pickUp) && isCollsion(pickUp, getSight(), margin, margin)) {
            pickUp->setName(fieldNode::kCaught);
            // The caught list holds its own reference and is handled after the walk, so the
            // callers can animate a node without disturbing the list being filtered.
            caught.push_back(pickUp);
            return true;
        }
        // The bottom edge is the limit: below zero the item is lost and leaves the screen as well
        // as the list.
        if (pickUp->getPositionY() >= 0) return false;
        pickUp->removeFromParent();
        return true;
    });
    return caught;
}

void BlocksLayer::upGBlocks(float distance) {
    for (Node* coin : movePickUps(mFallingCoins, distance)) {
        coin->runAction(scaleTo(0.5f, 0.45f));
        aimAtAnimation(true);
        mGoldShowAc(coin, true);
    }
}

void BlocksLayer::upLBlocks(float distance) {
    for (Node* heart : movePickUps(mFallingLives, distance)) {
        heart->setScale(0.6f);
        aimAtAnimation(true);
        updateShake();
        mLifeShowAc(heart);
        SongManager::getInstance()->playEffect("mp3/btn.mp3");
    }
}

void BlocksLayer::addJiangLi() {
    mIsInRewardStage = true;
    unschedule(&BlocksLayer::updateOne);
    setChildVisible(fieldNode::kBackBtn, false);
    for (BlockRow* row : mRows) {
        row->setIsAnimation(true);
        row->consume();
    }
    if (!mIsEndlessLap) removeChildByName(nodeName::kGuideBg);

    addParticles(this, "zhUi/jl_xx_texture.plist", winSize().at(0.5f, 1), {.name = fieldNode::kSecondTrail, .z = 1000});
    if (Node* look = getSightLook()) {
        addArmature(look, "zhUi/mzq_jl.ExportJson", "mzq_idle", look->center(),
                    {.name = fieldNode::kRewardArmature, .z = 100});
    }
    const auto burst = [this] {
        aimAtAnimation(false);
        addArmature(this, "animation/fa_gameover.ExportJson", "idle", winSize().center());
    };
    addSprite(this, "bg/jinbi_da.png", at(0.5f, 1.1f), {.name = "goldSp", .z = 99})
        ->runAction(sequence(moveTo(0.5f, {getWidth() / 2, mLineHeight + kSightOffset}), hideSelf(), call(burst)));

    mIsRainRunning = false;
    // The big coin takes 0.5 s to reach the sight and burst, so the rain starts about half a
    // second after that.
    scheduleOnce(&BlocksLayer::delayTimeGoldNew, 1);
}

void BlocksLayer::delayTimeGoldNew() {
    // Set before the first drop, which is made right here instead of waiting for the timer.
    mRainCoinsToDrop = 45;
    addGoldNew();
    updateTiaoNew();
    schedule(&BlocksLayer::updateTiaoNew, 0.5f);
    schedule(&BlocksLayer::addGoldNew, 0.1f);
    schedule(&BlocksLayer::updateGoldNew);
}
