// The gold rain, which ends the reward stage: coins to catch while the music fades, then a banner.
#include "gameplay/BlocksLayer.h"

#include <algorithm>

#include "core/Random.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "io/Audio.h"
#include "player/GameData.h"

namespace {

constexpr char kPassBanner[] = "animation/perfect.ExportJson";
constexpr char kEndlessBanner[] = "animation/endlessmode.ExportJson";
/// The music fades out over this many of the last coins.
constexpr int kFadingCoins = 40;
/// In field heights a second.
constexpr float kFallSpeed = 1.25f;
constexpr float kCatchMargin = 100;
constexpr float kBannerSeconds = 1.3f;

/// In tenths of the window's width. A new player gets runs that are easy to follow.
int dropPlace(int coinsToDrop) {
    if (!GameData::getInstance()->getIsFirstGame()) return Random::between(3, 7);
    // Coins in one stretch fall in one column. With 35 left to drop the place is 5, the middle;
    // with 25 it is 7, with 15 it is 5 again, and the last ten come down at 3.
    return coinsToDrop > 30 ? 5 : coinsToDrop > 20 ? 7 : coinsToDrop > 10 ? 5 : 3;
}

void addAnimationPass(Node* field) {
    addArmature(field, kPassBanner, Random::between(0, 1) == 0 ? "idle" : "idle2", winSize().at(0.5f, 0.72f));
}

void addAnimationEndless(Node* field) {
    addArmature(field, kEndlessBanner, "wjms_idle", winSize().at(0.5f, 0.72f));
}

}  // namespace

void BlocksLayer::preloadBanners() {
    Armature::preload(kPassBanner);
    Armature::preload(kEndlessBanner);
}

// Drops one coin for each call. When none are left it stops itself and the streaks, while
// updateGoldNew() goes on moving the coins still in the air and ends the rain.
void BlocksLayer::addGoldNew() {
    if (mRainCoinsToDrop < 1) {
        unschedule(&BlocksLayer::addGoldNew);
        unschedule(&BlocksLayer::updateTiaoNew);
    } else {
        // Tells updateGoldNew() that an empty list of coins can now mean the end, and not that the
        // rain has yet to start.
        mIsRainRunning = true;
        const Vec2 start = winSize().at(static_cast<float>(dropPlace(mRainCoinsToDrop)) / 10, 1);
        mRewardCoins.emplace_back(addSprite(this, "level7/yxy_ic_6.png", start, {.name = fieldNode::kFalling}));
        // The count is compared before it goes down, so the coins from 40 to 1 each take 1/40 off
        // the volume and a full volume reaches 0 with the last. A rain of only 30 coins would
        // leave 0.25.
        if (mRainCoinsToDrop-- <= kFadingCoins) {
            Audio::setMusicVolume(std::max(Audio::getMusicVolume() - 1.0f / kFadingCoins, 0.0f));
        }
    }

    const Node* look = getSightLook();
    if (Node* halo = look ? look->getChildByName(fieldNode::kRewardArmature) : nullptr) halo->runAction(fadeOut(1));
}

void BlocksLayer::updateTiaoNew() {
    const int count = Random::between(4, 6);
    for (int i = 0; i < count; ++i) {
        // Each streak has its own slice of the width, so they spread out and yet look random. With
        // 5 streaks, the third at an offset of 0.5 starts at (2 + 0.5) / 5, the middle.
        const float across = (static_cast<float>(i) + Random::real(0.2f, 0.7f)) / static_cast<float>(count);
        const Vec2 start = winSize().at(across, Random::real(1, 1.8f));
        Node* streak = addSprite(this, "zhUi/jl_tiao.png", start,
                                 {.anchor = anchor::kBottom, .scale = Random::real(0.5f, 1.2f), .z = 99});
        // The streak is anchored at its bottom and scaled to 1.2 at most, so ending at least 1.2
        // heights below the window takes all of it out of sight before it is removed.
        const Vec2 end(start.x, -streak->getHeight() * Random::real(1.2f, 1.5f));
        streak->runAction(sequence(moveTo(Random::real(1.6f, 1.8f), end), removeSelf()));
    }
}

void BlocksLayer::updateGoldNew(float seconds) {
    // The distance grows with the time passed, so the speed doesn't depend on the frame rate: 0.02
    // seconds move a coin by 0.025 of the field's height.
    for (Node* coin : movePickUps(mRewardCoins, kFallSpeed * getHeight() * seconds, kCatchMargin)) {
        coin->setScale(1);
        coin->runAction(scaleTo(0.5f, 0.45f));
        aimAtAnimation(true);
        addParticles(this, "level2/jbbz.plist", coin->getPosition(), {.name = fieldNode::kSecondTrail, .z = 1000});
        mGoldShowAc(coin, true);
    }
    // The last coin dropped may still be falling, so the list must be empty as well as the count
    // used up.
    if (mIsRainRunning && mRewardCoins.empty() && mRainCoinsToDrop < 1) endGoldRain();
}

void BlocksLayer::endGoldRain() {
    // Must stop here: the conditions that led to this call still hold, and the next update would
    // end the rain a second time.
    unschedule(&BlocksLayer::updateGoldNew);
    if (mIsEndlessLap) {
        addAnimationEndless(this);
        for (int star = 1; star <= 3; ++star) {
            // The marks are made clear and not removed, because addStarTx() looks them up by name
            // and sets their opacity back to 255.
            for (const char* name : {"mStar", "newStar"}) {
                if (Node* mark = getChildByName(fmt::format("{}{}", name, star))) mark->setOpacity(0);
            }
        }
        if (mProgressBar) mProgressBar->setPercentage(0);
    } else {
        addAnimationPass(this);
        Audio::setMusicVolume(0);
    }
    const bool endsTheSong = isSongMode() && !mIsEndlessLap;
    // The wait leaves the banner on show before the field moves on. A song ends here unless this
    // is its endless lap; everything else goes to the next mode.
    scheduleOnce(endsTheSong ? &BlocksLayer::onGameOverGameScene : &BlocksLayer::onNextGameModeStart, kBannerSeconds);
}
