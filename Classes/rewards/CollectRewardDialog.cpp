/*
 * Launches a burst of icons whose picture, target and sound depend on the reward type, and lets
 * the last icon to land end the dialog. For coins, initView puts the amount on hold and settle()
 * later turns the hold into a credit. Both the normal end and onExit call settle(); mSettled makes
 * the second call do nothing.
 */
#include "rewards/CollectRewardDialog.h"

#include <array>

#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/SongManager.h"

namespace {

constexpr char kCoinIcon[] = "level7/msxz_ic_9.png";
constexpr std::array<Vec2, 9> kOffsets{
    {{-140, 100}, {-144, -32}, {-110, -120}, {30, -150}, {144, -86}, {150, 32}, {116, 138}, {30, 156}, {-40, 136}}};

struct Flight {
    const char* icon;
    Vec2 target;
    const char* sound;
};

Flight flightOf(LOTTERY_REWARD_TYPE type, Vec2 endPos) {
    const TopBarManager* bars = TopBarManager::getInstance();
    switch (type) {
        case kRewardCoins: return {kCoinIcon, bars->getGoldIconGlobalPos(), "mp3/gold.mp3"};
        case kRewardExperience: return {"bg/jyz.png", endPos, "mp3/jiesuan.mp3"};
        case kRewardStamina: return {"bg/tili.png", bars->getPsIconGlobalPos(), "mp3/jiesuan.mp3"};
    }
    // A type outside the three cases gets silent coins that fly to the origin.
    return {kCoinIcon, {}, nullptr};
}

// Blinks the icon once after `wait`. With out = 0.05 and in = 0.06 the dark pause is 0.31 - 0.05 -
// 0.12 = 0.14 seconds; with both at 0.07 it is still 0.10, so the delay cannot turn negative.
ActionPtr twinkle(float wait) {
    const float out = Random::between(4, 7) / 100.0f;
    const float in = Random::between(4, 7) / 100.0f;
    return sequence(delay(wait), fadeOut(out), delay(0.31f - out - 2 * in), fadeIn(in));
}

}  // namespace

CollectRewardDialog::CollectRewardDialog(LOTTERY_REWARD_TYPE type, int count, const std::string& eventName)
    : mRewardType(type),
      mRewardCount(count),
      mEventName(eventName),
      mInitPos(winSize().center() - Vec2(0, 250)),
      mEndPos(winSize().center() - Vec2(0, 560)) {
    setCancelPNG("");
}

void CollectRewardDialog::initView() {
    // Holds only what settle() will credit. The test of mHeldCoins keeps a repeated call from
    // holding the same coins twice.
    if (mRewardType == kRewardCoins && mNeedSaveRewardResult && !mSettled && mHeldCoins == 0 && mRewardCount > 0) {
        mHeldCoins = mRewardCount;
        GameData::getInstance()->holdGoldInFlight(mHeldCoins);
    }
    if (mNeedShowTopBar) addOwnTopBar();

    const Flight flight = flightOf(mRewardType, mEndPos);
    auto offsets = kOffsets;
    Random::shuffle(offsets);
    // Must not exceed the nine entries of kOffsets, since each icon takes its own shuffled entry.
    const int count = Random::between(6, 8);
    for (int i = 0; i < count; ++i) {
        launchIcon(flight.icon, offsets[i], flight.target, mDelayTimes + 0.07f * i, i == count - 1);
    }
    if (flight.sound) {
        scheduleOnce("onDelayPlaySound", mDelayTimes,
                     [flight] { SongManager::getInstance()->playEffect(flight.sound); });
    }
}

void CollectRewardDialog::addOwnTopBar() {
    mOwnTopBar = TopBarLayer::create();
    mOwnTopBar->setIsTemplateTopbar(true);
    mOwnTopBar->setShowRewardCoins(false);
    // Anchored by its bottom to the top edge, the bar starts just off screen and slides down by
    // its own height.
    put(this, mOwnTopBar.get(), winSize().at(0.5f, 1), {.anchor = anchor::kBottom});
    mOwnTopBar->runAction(moveBy(0.5f, {0, -mOwnTopBar->getHeight()}));
}

// The icon bursts out in two hops, to 0.85 and then 1.05 of `offset`, rests briefly and flies to
// `target`, landing 0.93 seconds after `wait`. The twinkle starts at 0.62 and is over by 0.89, so
// the icon is visible again when it lands.
void CollectRewardDialog::launchIcon(const char* picture, Vec2 offset, Vec2 target, float wait, bool isLast) {
    Sprite* icon = addSprite(this, picture, mInitPos, {.opacity = 0});
    icon->runAction(sequence(delay(wait), spawn(fadeIn(0.3f), moveTo(0.3f, mInitPos + offset * 0.85f)),
                             moveBy(0.3f, offset * 0.2f), delay(0.03f), moveTo(0.3f, target),
                             call([this, isLast] { isLast ? onFinished() : onProcess(); }), fadeOut(0.01f)));
    icon->runAction(twinkle(wait + 0.62f));
}

void CollectRewardDialog::onFinished() {
    if (!mOwnTopBar) return onDelayFinished();
    mOwnTopBar->runAction(moveBy(0.2f, {0, mOwnTopBar->getHeight()}));
    scheduleOnce(&CollectRewardDialog::onDelayFinished, 0.2f);
}

void CollectRewardDialog::onDelayFinished() {
    // Settling first lets the finish callback see the credited balance; the removal after it finds
    // the reward already settled.
    settle();
    mFinishCallback(this);
    removeFromParent();
}

void CollectRewardDialog::onExit() {
    settle();
    NinePNGBaseDialog::onExit();
}

void CollectRewardDialog::settle() {
    if (std::exchange(mSettled, true) || mRewardType != kRewardCoins) return;
    GameData::getInstance()->releaseGoldInFlight(std::exchange(mHeldCoins, 0));
    // A count of 0 credits nothing and only posts kGoldUp. PassRewardDialog uses this for coins
    // that it has already stored.
    if (mRewardCount != 0 && mNeedSaveRewardResult) {
        GameData::getInstance()->gainGold(mRewardCount, mEventName);
    } else {
        postNotification(notice::kGoldUp);
    }
}

CollectRewardDialog* flyCoins(Node* parent, int count, const std::string& eventName, Vec2 from, int zOrder,
                              float wait) {
    auto* flyIn = CollectRewardDialog::create(kRewardCoins, count, eventName);
    flyIn->setInitPos(from);
    flyIn->setDelayTimes(wait);
    return put(parent, flyIn, {}, {.name = "rewardFlyIn", .z = zOrder});
}
