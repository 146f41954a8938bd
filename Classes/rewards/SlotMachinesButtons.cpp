// What the machine's buttons show, and what they do. Each handler ignores a press while the machine is busy.
#include "rewards/SlotMachines.h"

#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/RewardCoins.h"
#include "songs/SongManager.h"

namespace {

constexpr char kScenario[] = "BIGWIN";
constexpr Color kGreyText{154, 105, 81};
constexpr Color kOnOutline{170, 253, 255};
constexpr int kCoinOfferZ = 1100;

// Button and icon take the same tint, while the text gets a colour of its own. Both children are
// looked up by name and may be absent.
void tint(Node* button, Color buttonTint, Color textColor) {
    button->setColor(buttonTint);
    if (Node* label = button->getChildByName("mLabel")) label->setColor(textColor);
    if (Node* icon = button->getChildByName("mSp")) icon->setColor(buttonTint);
}

void playButtonSound() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}

}  // namespace

// The free button and the two paid ones exclude each other: one free spin left is enough to hide
// video and gold. The colours are set last, as for a machine at rest, so a spin that ended leaves
// no grey behind.
void SlotMachines::onSetBtnVisible() {
    const bool hasFreeSpin = GameData::getInstance()->getSlotMachinesNum() >= 1;
    mFreeButton->setVisible(hasFreeSpin);
    mVideoButton->setVisible(!hasFreeSpin);
    mGoldButton->setVisible(!hasFreeSpin);
    onSetBtnColor(false);
}

void SlotMachines::onSetBtnColor(bool spinning) {
    // These two are only recoloured while the reels turn. They stay enabled, so it is the check at
    // the top of their handlers that stops a press.
    for (Node* button : {static_cast<Node*>(mFreeButton), static_cast<Node*>(mVideoButton)}) {
        tint(button, spinning ? Color::Grey : Color::White, spinning ? kGreyText : kOnGold);
    }

    const GameData* player = GameData::getInstance();
    const bool canPay =
        !spinning && player->getGoldNum() >= kSpinPrice && player->getBigWinUseGoldCount() < kCoinSpinsPerDay;
    tint(mGoldButton, canPay ? Color::White : Color::Grey, canPay ? kOnOutline : kGreyText);
    mGoldButton->setEnabled(canPay);
}

void SlotMachines::onCloseClick() {
    if (isBusy()) return;
    analytics().trackEvent("BIGWIN_CLOSE_CLICK");
    // Raised before the animation, which shrinks the machine over 0.3 s. The node goes only at its
    // end.
    mIsClosing = true;
    playButtonSound();
    mMachineNode->runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.2f, 0), call([this] { removeFromParent(); })));
}

void SlotMachines::onGoldClick() {
    if (isBusy()) return;
    playButtonSound();
    analytics().trackEvent("BIGWIN_GOLD_CLICK");
    GameData* player = GameData::getInstance();
    // The daily limit comes before the price, so a player who has used up the day's coin spins is
    // not offered coins.
    if (player->getBigWinUseGoldCount() >= kCoinSpinsPerDay) return;
    if (player->getGoldNum() < kSpinPrice) {
        addChild(RewardCoins::create(), kCoinOfferZ);
        return;
    }
    // Counted before the start and paid after it: by the time the price is taken, the outcome is
    // drawn and its prize booked.
    player->setBigWinUseGoldCount(player->getBigWinUseGoldCount() + 1);
    onStarSlotMachines();
    player->spendGold(kSpinPrice, kScenario);
}

void SlotMachines::onVideoClick() {
    if (isBusy()) return;
    playButtonSound();
    // The spin hangs on the reward alone. Starting the video only records an event.
    playRewardedVideo(this, {.scenario = kScenario,
                             .placement = "bigwin;slot",
                             .onStart = [] { analytics().trackEvent("BIGWIN_AD_CLICK"); },
                             .onReward = [this] { onStarSlotMachines(); }});
}

void SlotMachines::onFreeClick() {
    GameData* player = GameData::getInstance();
    if (isBusy() || player->getSlotMachinesNum() < 1) return;
    analytics().trackEvent("BIGWIN_FREE_CLICK");
    playButtonSound();
    player->setSlotMachinesNum(player->getSlotMachinesNum() - 1);
    // Must be set before the start, where drawOutcome() reads and clears it. It makes all three
    // reels stop on the same item.
    mIsFreeSpin = true;
    onStarSlotMachines();
}
