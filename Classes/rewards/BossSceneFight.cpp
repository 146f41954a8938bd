// The countdown, the taps and the boss's three looks.
#include "rewards/BossScene.h"

#include <optional>

#include "gui/Kit.h"
#include "songs/SongManager.h"
#include "ui/Package.h"

namespace {

struct Stage {
    int hp;
    /// Of the boss's controller "c1".
    int look;
    /// Of the bar; none when the boss is down.
    std::optional<Color> bar;
};

/// Reached as the hit points fall to each of these.
constexpr Stage kStages[] = {
    {45, 0, Color(44, 203, 255)},
    {30, 1, Color(222, 0, 255)},
    {15, 2, Color(255, 66, 130)},
    {0, 2, std::nullopt},
};

constexpr char kTapSound[] = "boss/1.wav";
constexpr char kTapEffect[] = "boss/bf.plist";
/// The countdown runs on every frame.
constexpr float kCountInterval = 0.01f;

}  // namespace

void BossScene::beginCount() {
    mIsCounting = true;
    schedule(&BossScene::updateCount, kCountInterval);
}

void BossScene::updateCount(float seconds) {
    mTimeLeft -= seconds;
    if (mTimeLeft <= 0) {
        mTimeLeft = 0;
        unschedule(&BossScene::updateCount);
        mIsCounting = false;
        showReward();
    }
    updateTime();
}

void BossScene::updateTime() {
    if (!mTimeText) return;
    const int whole = static_cast<int>(mTimeLeft);
    const int hundredths = static_cast<int>((mTimeLeft - static_cast<float>(whole)) * 100);
    mTimeText->setText(fmt::format("{:02}:{:02}", whole, hundredths));
}

void BossScene::onClickBoss(Vec2 fromTopLeft) {
    if (!mIsCounting || mHp <= 0) return;
    if (mHitTransition) mHitTransition->play();

    --mHp;
    updateProgress();
    updateBoss();
    ++mCoinNum;
    updateCoin();

    addBossClickEffect(fromTopLeft.x, fromTopLeft.y);
    SongManager::getInstance()->playEffect(kTapSound);
}

void BossScene::addBossClickEffect(float x, float y) {
    addParticles(mBossView, kTapEffect, {x, mBossView->getHeight() - y});
}

void BossScene::updateBoss() {
    const Stage* stage = nullptr;
    for (const Stage& row : kStages) {
        if (row.hp == mHp) stage = &row;
    }
    if (!stage) return;

    ui::Component* boss = mBossLoader ? mBossLoader->getComponent() : nullptr;
    if (boss) {
        mHitTransition = boss->getTransition("t0");
        boss->setPage("c1", stage->look);
    }
    if (stage->bar) {
        if (ui::Object* bar = mHpBar ? mHpBar->getChild("bar") : nullptr) bar->setColor(*stage->bar);
        return;
    }

    // Down: the time stops where it was, and the taps end with the hit points.
    unschedule(&BossScene::updateCount);
    boss ? boss->playTransition("t1", [this] { showReward(); }) : showReward();
}

void BossScene::updateProgress() {
    if (mHpBar) mHpBar->setValue(static_cast<float>(mHp) / kMaxHp * 100);
}

void BossScene::updateCoin() {
    if (mCoinText) mCoinText->setText(std::to_string(mCoinNum));
}
