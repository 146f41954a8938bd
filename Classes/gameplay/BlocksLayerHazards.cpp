// The clouds and meteors of the new-user checkpoints, and the shatter that marks any blow.
#include "gameplay/BlocksLayer.h"

#include "app/DeviceManager.h"
#include "core/Random.h"
#include "gameplay/Hazard.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/CheckpointNewModel.h"
#include "songs/SongManager.h"

namespace {

// Times the clouds and meteors of a stage, moves them and applies meteor hits. setCurNewXg() loads
// one phase of the current stage into mHazardPhase, and until its interval is above zero
// runHazardTimer() does nothing. The timer adds hazards to mHazards, upLxBlocks() flies them and
// drops those that hit or left, and strike() charges the hit to the lives. Both run from runStep()
// on real seconds, so jumps in the song's clock don't affect hazards.
constexpr int kLastTilesWithoutMeteors = 5;

}  // namespace

void BlocksLayer::setCurNewXg(int phase) {
    if (GameData::getInstance()->getMaxCheckpointNew() == 0) return;
    const CheckpointNewModel& s = currentStage();
    const auto ofPhase = [phase](int first, int second, int third) {
        return phase == 1 ? first : phase == 2 ? second : third;
    };
    // The interval is drawn once per phase, so all drops of a phase are equally far apart.
    mHazardPhase = {
        .kind = ofPhase(s.getCheckpointLevel1(), s.getCheckpointLevel2(), s.getCheckpointLevel3()),
        .interval =
            Random::real(ofPhase(s.getCheckpointTimeMin1(), s.getCheckpointTimeMin2(), s.getCheckpointTimeMin3()),
                         ofPhase(s.getCheckpointTimeMax1(), s.getCheckpointTimeMax2(), s.getCheckpointTimeMax3())),
        .numberMin = ofPhase(s.getCheckpointNumberMin1(), s.getCheckpointNumberMin2(), s.getCheckpointNumberMin3()),
        .numberMax = ofPhase(s.getCheckpointNumberMax1(), s.getCheckpointNumberMax2(), s.getCheckpointNumberMax3())};
    // A countdown already under way is kept: with 1.5 s left, the new phase's first hazard comes
    // in 1.5 s, and its own interval applies from then on.
    if (mHazardCountdown == 0) mHazardCountdown = mHazardPhase.interval;
}

void BlocksLayer::runHazardTimer(float seconds) {
    if (mHazardPhase.interval <= 0) return;
    mHazardCountdown -= seconds;
    if (mHazardCountdown >= 0) return;
    mHazardCountdown = mHazardPhase.interval;

    if (mHazardPhase.kind == HazardPhase::kClouds) addYunBlocks();
    // With 50 tiles, meteors still come at 44 played (44 + 5 < 50) but stop at 45. Clouds go on to
    // the end.
    if (mHazardPhase.kind == HazardPhase::kMeteors && mCurPlayedBlockCount + kLastTilesWithoutMeteors < mTilesNum) {
        addLxBlocks();
    }
}

void BlocksLayer::addYunBlocks() {
    for (int count = Random::between(mHazardPhase.numberMin, mHazardPhase.numberMax); count > 0; --count) {
        addChild(mHazards.emplace_back(Hazard::createCloud(mBackgroundIndex)), 1);
    }
}

// Drops one meteor per firing; numberMin and numberMax apply to clouds.
void BlocksLayer::addLxBlocks() {
    Hazard* meteor = mHazards.emplace_back(Hazard::createMeteor());
    addChild(meteor);
    meteor->warn(mBackgroundIndex);
}

void BlocksLayer::upLxBlocks(float seconds) {
    // strike() runs while erase_if walks mHazards, so nothing it calls may add to or clear that
    // list.
    std::erase_if(mHazards, [&](Hazard* hazard) {
        hazard->fly(seconds);
        const Node* look = getSightLook();
        const bool strikes = hazard->isMeteor() && isNearLine(*hazard) && look && hazard->isCollsionLx(*look);
        if (strikes) strike(*hazard);
        if (!strikes && !hazard->hasLeft(getWidth())) return false;
        // The layer holds the hazard as a child too, so erasing it from the list alone would leave
        // it on screen.
        hazard->removeFromParent();
        return true;
    });
}

void BlocksLayer::strike(const Node& meteor) {
    aimAtAnimation(false);
    updateShake();
    if (isLifeAtStake()) {
        beginInvincibility();
        // On the last life a shield takes the hit and the error sound, particles and crack are
        // skipped. kMeteorShield survives this, kShieldAnywhere is spent.
        if (mLifeVal <= 1 && (mGunPerk == kMeteorShield || mGunPerk == kShieldAnywhere)) {
            if (mGunPerk == kShieldAnywhere) mGunPerk = kNoPerk;
            return showShieldTx();
        }
        loseLife();
        mIsGameOver = mLifeVal <= 0;
    }
    SongManager::getInstance()->playEffect("mp3/error.mp3");
    addParticles(this, "level8/yxy_tx_2.plist", meteor.getPosition(), {.scale = 2, .z = -1});
    onPoSui();
}

void BlocksLayer::onPoSui() {
    if (DeviceManager::getInstance()->isLowMemoryDevice()) return;

    Node* crack = getChildByName("posui");
    if (!crack) crack = addSprite(this, "bg/posui.png", {}, {.name = "posui", .scale = 3, .z = -1});
    // The crack is one reused node, so a blow within 0.6 s of the last must stop the old fade
    // before starting over.
    crack->stopAllActions();
    crack->setOpacity(255);
    crack->setPosition(lookPosition());
    crack->runAction(fadeOut(0.6f));

    Node* flash = getChildByName("Red");
    if (!flash) flash = addSprite(this, "bg/xue.png", winSize().center(), {.name = "Red", .z = 101});
    stretchTo(flash, winSize());
    flash->stopAllActions();
    flash->setOpacity(0);
    flash->runAction(sequence(fadeIn(0.1f), fadeOut(0.3f)));
}
