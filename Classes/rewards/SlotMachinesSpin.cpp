// A spin: its outcome and prize, drawn and booked at the start, and the reels that step down to it.
#include "rewards/SlotMachines.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongIds.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kFewestSteps = 31, kMostSteps = 36;
/// The last steps of a reel slow down.
constexpr int kSlowSteps = 8;
constexpr float kSlowestStep = 0.3f, kFastestStep = 0.03f, kStepChange = 0.03f;
/// Each move outlasts its step a little, so that a reel never stands still.
constexpr float kStepExtraTime = 0.05f;
/// A symbol this low has left the window, and goes round to the top.
constexpr float kWrapBelow = -200;
constexpr std::array<const char*, 3> kStepTimers{"updateSlotMachines1", "updateSlotMachines2", "updateSlotMachines3"};

bool isGrantableGun(int type) {
    return type == 1 || type == 2 || type == 3 || type == 5;
}

}  // namespace

void SlotMachines::Reel::addSteps(int count) {
    steps += count;
    rewardNum = (rewardNum - 1 + count) % kSymbolCount + 1;
}

void SlotMachines::onStarSlotMachines() {
    mIsSpinning = true;
    mMachineNode->removeChildByName(kBanner);
    onSetBtnColor(true);
    SongManager::getInstance()->playEffect("SlotMachines/SlotMachines_mp3.mp3");

    drawOutcome();
    grantItem();
    holdCoins();

    if (mLever) {
        mLever->runAction(sequence(delay(0.2f), animateNumbered("SlotMachines/l_%d.png", 1, 4, 0.08f, true)));
    }
    scheduleStep(0, 0.5f);
    scheduleStep(1, 0.6f);
    scheduleStep(2, 0.7f);
}

void SlotMachines::drawOutcome() {
    // Whatever a reel shows now, it stops on each symbol with the same chance.
    for (Reel& reel : mReels) {
        reel.steps = 0;
        reel.addSteps(Random::between(kFewestSteps, kMostSteps));
    }
    if (!std::exchange(mIsFreeSpin, false)) return;
    const int item = Random::between(kSkin, kSong);
    for (Reel& reel : mReels) {
        while (reel.rewardNum != item) reel.addSteps(1);
    }
}

void SlotMachines::grantItem() {
    mPrizeSkinId = mPrizeGunId = mPrizeSongId = kNoPrize;
    const int triple = getTriple();
    const bool granted =
        (triple == kSkin && grantSkin()) || (triple == kGun && grantGun()) || (triple == kSong && grantSong());
    // With nothing of its kind left, the triple is broken, and the spin pays what the changed reel shows.
    if (!granted && (triple == kSkin || triple == kGun || triple == kSong)) replaceReward();
}

bool SlotMachines::grantSkin() {
    for (SkinModel* skin : SongManager::getInstance()->getSkinList()) {
        if (skin->getSkinType() == 0) continue;
        skin->setSkinType(0);
        // A skin beyond those that the player state tracks still has its key stored.
        GameData::getInstance()->setCurSkinType(skin->getSkinId(), 0, true);
        mPrizeSkinId = skin->getSkinId();
        return true;
    }
    return false;
}

bool SlotMachines::grantGun() {
    for (GunModel* gun : SongManager::getInstance()->getGunList()) {
        if (!isGrantableGun(gun->getGunType())) continue;
        gun->setGunType(0);
        GameData::getInstance()->setBoolForKey(fmt::format("gunUnlock{}", gun->getGunId()), true);
        mPrizeGunId = gun->getGunId();
        return true;
    }
    return false;
}

bool SlotMachines::grantSong() {
    SongRecordManager* records = SongRecordManager::getInstance();
    for (SongRecordModel* record : records->getRecords()) {
        if (record->getAll() != 0 || record->getID() == songId::kAlwaysOpen || record->getIsHot() != 0 ||
            record->getIsNewSong() || record->isSongUnlock()) {
            continue;
        }
        records->saveUnlock(record->getID(), true, false);
        mPrizeSongId = record->getID();
        postNotification(notice::kOnVipCallBack);
        return true;
    }
    return false;
}

void SlotMachines::replaceReward() {
    mReels[Random::between(0, 2)].addSteps(Random::between(1, 5));
}

int SlotMachines::getTriple() const {
    const int first = mReels[0].rewardNum;
    return mReels[1].rewardNum == first && mReels[2].rewardNum == first ? first : 0;
}

void SlotMachines::scheduleStep(int reel, float wait) {
    scheduleOnce(kStepTimers[reel], wait, [this, reel](float since) { updateSlotMachines(reel, since); });
}

void SlotMachines::updateSlotMachines(int index, float sinceLastStep) {
    Reel& reel = mReels[index];
    const float seconds = std::min(sinceLastStep, kSlowestStep);
    for (std::size_t i = 0; i < reel.symbols.size(); ++i) {
        Node* symbol = reel.symbols[i];
        if (symbol->getPositionY() <= kWrapBelow) {
            const Node* above = reel.symbols[(i + kSymbolCount - 1) % kSymbolCount];
            symbol->setPositionY(above->getPositionY() + kSymbolSpacing);
        }
        symbol->runAction(moveBy(seconds + kStepExtraTime, {0, -kSymbolSpacing}));
    }

    const int stepsLeft = reel.steps;
    reel.steps = std::max(stepsLeft - 1, 0);
    if (stepsLeft <= 1) return onOverSlotMachines();
    scheduleStep(index, stepsLeft <= kSlowSteps ? std::min(seconds + kStepChange, kSlowestStep)
                                                : std::max(seconds - kStepChange, kFastestStep));
}

void SlotMachines::onOverSlotMachines() {
    const bool allStopped = std::ranges::all_of(mReels, [](const Reel& reel) { return reel.steps == 0; });
    if (!mIsSpinning || !allStopped || mMachineNode->getChildByName(kCloseGuard)) return;
    // Over the close button, until the reward has been shown.
    addTouchArea(mMachineNode, winSize(), winSize().center(),
                 [] { Log::info("SlotMachines::onOverSlotMachines the reels have stopped"); },
                 {.effect = EClickEffect::None, .name = kCloseGuard, .z = 1000});
    scheduleOnce("onUpdateOverSlotMachines", 0.5f, [this](float) { onUpdateOverSlotMachines(); });
}
