/*
 * Offers the player 100 coins for a rewarded video, or an apology when none can be shown. The
 * first entry builds a panel over a mask, and either content hangs on that panel. A tap on the
 * video button checks the count of videos again and plays one; the reward then lowers the count,
 * flies the coins in, shrinks the panel and ends in onQuitCallback(), which removes the node.
 * mIsOpened and mIsRewarded keep a tap on the mask from closing the panel while it pops in or
 * pays.
 */
#include "rewards/RewardCoins.h"

#include "gui/Kit.h"
#include "myad/DimmingMask.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "rewards/CollectRewardDialog.h"
#include "songs/SongManager.h"

namespace {

constexpr char kScenario[] = "COIN_1";
constexpr char kNoVideosLeft[] = "coins_come_back";
constexpr int kCoins = 100;

}  // namespace

void RewardCoins::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    // mPanel doubles as the mark that the view is built, so a node that leaves and enters again
    // keeps its one panel.
    if (!mPanel) initView();
}

void RewardCoins::onExit() {
    unscheduleAll();
    GameData::getInstance()->setBannterAdsVisible(false);
    Node::onExit();
}

void RewardCoins::initView() {
    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
    analytics().trackSingleEvent("Reward_Ads_Pop", "Scenario", kScenario);
    addMask();

    const int videos = GameData::getInstance()->getShowGoldAdNum();
    // Both must hold. With 3 videos left but no ad loaded the panel still turns into the apology,
    // and the key chosen below tells the two cases apart.
    const bool hasOffer = videos > 0 && MobileAdsLibrary::getInstance()->isRewardedAdLoaded();
    mPanel = addNineSlice(this, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {646, hasOffer ? 460.0f : 510.0f},
                          winSize().at(0.5f, 0.53f), {.scale = 0.01f});
    // The flag rises only after 0.22 s, at full size. Before that nearly the whole screen lies
    // outside the tiny panel, and a second tap would close it at once.
    mPanel->runAction(sequence(scaleThrough({{0.15f, 1.05f}, {0.07f, 1}}), call([this] { mIsOpened = true; })));
    if (hasOffer) {
        addVideoOffer(videos);
    } else {
        addApology(videos > 0 ? "not_Loaded" : kNoVideosLeft);
    }
    addHeader();
}

void RewardCoins::addMask() {
    create_9scale_mask(this, 180)->swallowTouches()->touch.ended = [this](const Touch& touch) {
        if (mIsOpened && !mIsRewarded && !mPanel->containsWorldPoint(touch.location)) onQuitCallback();
    };
}

void RewardCoins::addVideoOffer(int videos) {
    addSprite(mPanel, "level7/jbsp_bg_1.png", mPanel->at(0.5f, 0.57f));
    mVideoButton = addButton(mPanel, "level7/js_bt_4_4.png", mPanel->at(0.5f, 0.16f), [this] { onGameCallback(); });
    GameData::addaniuTx(mVideoButton);
    addCaption(mVideoButton, "get_Button", 43);

    Node* badge =
        addSprite(mVideoButton, "level2/jbsp_ic_1.png", mVideoButton->center() + Vec2(160, 30), {.name = "goldBtnRed"});
    addText(badge, std::to_string(videos), 28, badge->center(),
            {.name = "goldBtnNum", .shadow = {Color::White, {1, 0}}, .z = 10});
}

void RewardCoins::addApology(std::string_view key) {
    addSprite(mPanel, "level7/jbsp_wait.png", mPanel->at(0.5f, 0.57f));
    addLabel(mPanel, key, 34, mPanel->at(0.5f, 0.17f),
             {.align = HAlign::Center, .box = {570, 110}, .color = {170, 253, 255}, .valign = VAlign::Center});
}

void RewardCoins::addHeader() {
    const Vec2 down(0, -40);
    addButton(mPanel, "NewUi/music/tc_guanbi.png", mPanel->at(0.942f, 1) + down, [this] { onQuitCallback(); });
    Node* strip = addSprite(mPanel, "level7/msxz_bg_6.png", mPanel->at(0.5f, 1) + down);
    addLabel(mPanel, "coin", 43, strip->getPosition(), {.maxWidth = 400});
}

void RewardCoins::onGameCallback() {
    if (mIsRewarded) return;
    // The coin bar lies above the offer, and spends the same videos.
    if (GameData::getInstance()->getShowGoldAdNum() < 1) {
        showTip(this, kNoVideosLeft, 110);
        return;
    }
    playRewardedVideo(this,
                      {.scenario = kScenario, .placement = "game;rewardcoin", .onReward = [this] { payForVideo(); }});
}

void RewardCoins::payForVideo() {
    GameData* player = GameData::getInstance();
    // The count drops before the notice goes out, so a listener that reads it finds the new value.
    player->setShowGoldAdNum(player->getShowGoldAdNum() - 1);
    postNotification(notice::kOnAdGoldCallBack);
    mIsRewarded = true;
    flyCoins(this, kCoins, kScenario, mVideoButton->getWorldBounds().center(), 102)->setFinishCallback([this] {
        onDelayFinished();
    });
}

void RewardCoins::onDelayFinished() {
    mPanel->runAction(sequence(scaleTo(0.05f, 0), call([this] { onQuitCallback(); })));
}

void RewardCoins::onQuitCallback() {
    mBackCallback(this);
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    // Comes last, since leaving the parent may free this node, and the callback above still needs
    // it.
    removeFromParent();
}
