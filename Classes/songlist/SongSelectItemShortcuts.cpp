// The ways from a row to other screens, for hosts that put buttons of their own on it.
#include "songlist/SongSelectItem.h"

#include "gui/Click.h"
#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "rewards/SignInDialog.h"
#include "settings/EvaluationDialog.h"
#include "settings/OpinionDialog.h"
#include "settings/SettingActions.h"
#include "settings/SettingLayer.h"

namespace {

constexpr int kGiftCoins = 100;
constexpr int kSettingsZ = 2001;

void onLanguageBack() {
    SettingActions::showPage();
    playClick();
}

void onRatingClick() {
    // An open dialog ends the click before the sound, so quick repeated clicks do not stack two
    // dialogs.
    if (findInScene(nodeName::kEvaluationDialog)) return;
    runningScene()->addChild(EvaluationDialog::create(), kSettingsZ, nodeName::kEvaluationDialog);
    playClick();
}

void onFeedbackClick(Node* page) {
    // A child of the page, not of the scene as the rating dialog is, so it goes away with the
    // page; 1000 orders it among the page's children only.
    page->addChild(OpinionDialog::create(), 1000);
    playClick();
}

}  // namespace

void SongSelectItem::onSetBtn() {
    if (findInScene(nodeName::kSettingLayer)) return;
    SettingLayer* page = SettingActions::createPage();
    page->setBackCallback(playClick);
    // onLanguageBack brings the settings page up again when the player leaves the language choice.
    page->setLanguageCallback([] { SettingActions::openLanguageChoice(kSettingsZ, onLanguageBack); });
    page->setRatingCallback(onRatingClick);
    page->setFeedbackCallback(onFeedbackClick);
    runningScene()->addChild(page, kSettingsZ);
}

void SongSelectItem::onSignInBtn() {
    if (findInScene(nodeName::kSignInDialog)) return;
    playClick();
    SignInDialog::open();
}

void SongSelectItem::onChristmasGiftCallBack() {
    if (GameData::getInstance()->getIsShowChristmasLottoDialog()) {
        analytics().trackEvent("LOTTO_CLICK");
        postNotification(notice::kChangeChristmasLotto);
    } else {
        showTip(runningScene(), "christmas_tips_1", 1110);
    }
    playClick();
}

void SongSelectItem::onLibaoBtn() {
    // Runs when the video pays out, so the gift is looked up by name only then; if it has gone by
    // that time, the coins start from the row.
    const auto openGift = [this] {
        Node* gift = getChildByName("Libao");
        // The gift's position must be read before removeChild takes it off the row.
        flyCoins(runningScene(), kGiftCoins, "OTHER", (gift ? gift : this)->getWorldBounds().center(), 2001);
        removeChild(gift);
        GameData* player = GameData::getInstance();
        // Both counts live in GameData, so they outlast this row: one goes up by one, the other
        // starts again from 0.
        player->setCurRewardBx(player->getCurRewardBx() + 1);
        player->setCurCountBx(0);
    };
    playRewardedVideo(this, {.scenario = "OTHER", .placement = "songlist;coin", .onReward = openGift});
}
