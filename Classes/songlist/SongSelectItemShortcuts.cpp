// The ways from a row to other screens, for hosts that put buttons of their own on it.
#include "songlist/SongSelectItem.h"

#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "rewards/SignInDialog.h"
#include "songs/SongManager.h"

namespace {

constexpr int kGiftCoins = 100;

void playClick() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}

}  // namespace

void SongSelectItem::onSetBtn() {
    if (findInScene(nodeName::kSettingLayer)) return;
    // TODO(SettingLayer): add the settings page as nodeName::kSettingLayer at z 2001, with the same callbacks as in
    // HomeScene::addSetLayer, except that back only clicks, rating opens at z 2001 and feedback at z 1000 on the page.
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
    const auto openGift = [this] {
        Node* gift = getChildByName("Libao");
        flyCoins(runningScene(), kGiftCoins, "OTHER", (gift ? gift : this)->getWorldBounds().center(), 2001);
        removeChild(gift);
        GameData* player = GameData::getInstance();
        player->setCurRewardBx(player->getCurRewardBx() + 1);
        player->setCurCountBx(0);
    };
    playRewardedVideo(this, {.scenario = "OTHER", .placement = "songlist;coin", .onReward = openGift});
}
