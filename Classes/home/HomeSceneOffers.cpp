// What the home scene offers beside its tabs: the sign-in, the rating prompt, a new badge and the two lotteries.
#include "home/HomeScene.h"

#include "gui/Kit.h"
#include "io/Audio.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "rewards/BadgeShow.h"
#include "rewards/SignInDialog.h"
#include "rewards/SlotMachines.h"
#include "settings/EvaluationDialog.h"
#include "songlist/TopBarLayer.h"

/// At most one prompt; then a pending badge; then the menu music.
void HomeScene::showTcDialog() {
    GameData* player = GameData::getInstance();
    if (player->isShowSignIn() && player->adSwitch) {
        addSignInDialog([this] { addShowBadgeHint(); });
    } else if (player->isShowRate()) {
        player->setEvaluationState(false);
        auto* prompt = EvaluationDialog::create();
        prompt->setFinishCallback([this] { addShowBadgeHint(); });
        addChild(prompt, kDialogZ, nodeName::kEvaluationDialog);
    } else {
        addShowBadgeHint();
    }
    player->setIsShowGoldDialog(false);
}

void HomeScene::onSignInBtn() {
    playClick();
    addSignInDialog(nullptr);
}

void HomeScene::addSignInDialog(Callback<> onFinish) {
    auto* dialog = SignInDialog::create();
    dialog->setFinishCallback([this, onFinish] {
        liftTopBar(false);
        onFinish();
    });
    addChild(dialog, kDialogZ, nodeName::kSignInDialog);
    liftTopBar(true);
}

void HomeScene::addShowBadgeHint() {
    GameData* player = GameData::getInstance();
    const bool hasBadge = player->getShowBadgeHint() && !player->getIsTrySong();
    player->setShowBadgeHint(false);
    player->setIsTrySong(false);
    if (!hasBadge) return changeMusic();

    auto* badge = BadgeShow::create();
    badge->setFinishCallback(changeMusic);
    addChild(badge, kPanelZ);
}

void HomeScene::changeMusic() {
    const GameData* player = GameData::getInstance();
    if (player->getMaxCheckpointNew() < 1 || !player->getIsVoiceEnable()) return;
    player->PlayBackgroundMusic();
    Audio::setMusicVolume(1);
}

void HomeScene::changeChristmasLotto() {
    // The seasonal card draw is not part of this game: nothing posts the notice that would open it, so there is no
    // layer to show, and the top bar stays where it is.
}

bool HomeScene::getRefreshSlotMachines() {
    return GameData::getInstance()->passSlotMachinesDay();
}

void HomeScene::addSlotMachines(std::string_view event) {
    if (getChildByName(nodeName::kSlotMachines)) return;
    addChild(SlotMachines::create(), 2001, nodeName::kSlotMachines);
    analytics().trackEvent(event);
}

void HomeScene::liftTopBar(bool lifted) {
    mTopBar->setZOrder(lifted ? kDialogZ + 1 : kTopBarZ);
    mTopBar->setGoldBgNewVisible(!lifted);
}
