/*
 * Builds the coin bar and keeps its total and its video button in step with GameData, which holds
 * both counts. A gold notice rewrites the total, while an ad notice makes addVideoBtn replace the
 * whole video button. A tick each second shows the countdown while no video is stored and calls
 * refillGoldAds. A click on the button plays a video, and payForVideo then takes one from the
 * store, posts the ad notice and pays the coins.
 */
#include "songlist/TopBarLayer.h"

#include "gui/Kit.h"
#include "home/LevelInfoDialog.h"
#include "myad/FunctionLibrary.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "player/GoldAdRefill.h"
#include "rewards/CollectRewardDialog.h"
#include "rewards/RewardCoins.h"
#include "songlist/TopBarManager.h"
#include "songs/SongManager.h"

namespace {

constexpr char kOfferName[] = "coins";

void playClick() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
}

}  // namespace

TopBarLayer* TopBarLayer::addTo(Node* parent, int zOrder) {
    TopBarLayer* bar = create();
    // The bottom anchor puts a bar 70 high with its lower edge 90 below the top of the screen,
    // which leaves a gap of 20 above it.
    return put(parent, bar, winSize().at(0.5f, 1) - Vec2(0, bar->getHeight() + 20),
               {.anchor = anchor::kBottom, .name = nodeName::kTopBarLayer, .z = zOrder});
}

bool TopBarLayer::init() {
    observe(notice::kGoldUp, &TopBarLayer::updateView);
    observe(notice::kOnAdGoldCallBack, &TopBarLayer::addVideoBtn, this);
    observe(notice::kSetSongUnlock, &TopBarLayer::setSongUnlock, this);
    initView();
    return true;
}

void TopBarLayer::initView() {
    // The contents sit at y 35 from the lower edge, so the extra 70 on an iPhone X becomes empty
    // room above them.
    setContentSize({winSize().width, FunctionLibrary::getInstance()->isDeviceIPhoneX() ? 140 : 70});
    mGoldBg = addNode(this, {getWidth() * 0.038f, 35}, {.anchor = anchor::kLeft, .opacity = 0});
    mGoldIcon = addSprite(mGoldBg, "level14/sy_ic_9.png", {0, 5}, {.z = 1});
    mGoldLabel = addText(mGoldBg, "", 25, {74, 6}, {.maxWidth = 92, .name = "goldLabel", .z = 1});
    mGoldButton = addButton(mGoldIcon, "level14/sy_bg_3.png", mGoldIcon->center(), [this] { onGoldCallback(); },
                            {.anchor = anchor::kLeft, .effect = EClickEffect::None, .z = -1});
    mPlusBadge = addSprite(mGoldButton, "level14/sy_bt_8.png", mGoldButton->at(1, 0.5f) - Vec2(5, 0),
                           {.anchor = anchor::kRight, .visible = GameData::getInstance()->adSwitch, .z = 1});
    // The icon must exist by now, because addVideoBtn hangs its button on it.
    updateView();
    addVideoBtn();
    schedule(&TopBarLayer::onUpdateAdTime, 1);
}

void TopBarLayer::onEnter() {
    Node::onEnter();
    // The template flag is read on entry, so it has to be set before the bar is added to a running
    // scene.
    if (!mIsTemplateTopbar) TopBarManager::getInstance()->setTopBarLayer(this);
}

void TopBarLayer::setVisible(bool visible) {
    Node::setVisible(visible);
    // Needs both buttons, so it can only run once initView has made them.
    enableButtons(visible);
}

void TopBarLayer::setShowRewardCoins(bool show) {
    mCurShowRewardCoins = show;
    setVisible(show);
    mPlusBadge->setColor(show ? Color::White : Color::Grey);
}

void TopBarLayer::setGoldBgNewVisible(bool visible) {
    mCurShowRewardCoins = visible;
    enableButtons(visible);
}

void TopBarLayer::enableButtons(bool enabled) {
    mGoldButton->setEnabled(enabled);
    // With ads switched off the video button is left alone, so showing the bar does not bring out
    // a button that addVideoBtn hid.
    if (GameData::getInstance()->adSwitch) mVideoButton->setVisible(enabled);
}

void TopBarLayer::setVideoSc(float scale) {
    // Kept as well as applied, because addVideoBtn makes a new button and has to give it the same
    // scale.
    mVideoScale = scale;
    mVideoButton->setScale(scale);
}

void TopBarLayer::updateView() {
    mGoldLabel->setString(std::to_string(GameData::getInstance()->getGoldNum()));
}

void TopBarLayer::onGoldCallback() {
    if (!GameData::getInstance()->adSwitch || !mCurShowRewardCoins || findInScene(kOfferName)) return;
    playClick();
    runningScene()->addChild(RewardCoins::create(), 110, kOfferName);
}

void TopBarLayer::onLevelCallback() {
    playClick();
    if (auto* dialog = LevelInfoDialog::create()) runningScene()->addChild(dialog, 101, "level");
}

void TopBarLayer::addVideoBtn() {
    GameData* player = GameData::getInstance();
    // Starting from a new button drops the old badge and undoes what showCountdown did to the
    // label's size, colour and place.
    mGoldIcon->removeChild(mVideoButton);
    mVideoButton = addButton(mGoldIcon, "level14/sy_bt_9_pp.png", mGoldIcon->at(1, 0.5f) + Vec2(165, 0),
                             [this] { onVideoCallback(); },
                             {.anchor = anchor::kLeft,
                              .effect = EClickEffect::None,
                              .name = "mVideoBtn",
                              .scale = mVideoScale,
                              .visible = player->adSwitch});
    if (const int videos = player->getShowGoldAdNum(); videos > 0) {
        auto* badge = addSprite(mVideoButton, "level14/sy_pic_1.png", mVideoButton->at(1, 1));
        addText(badge, std::to_string(videos), 18, badge->center());
    }
    mVideoLabel = addText(mVideoButton, fmt::format("+{}", kVideoReward), 25, {55, mVideoButton->getHeight() / 2},
                          {.anchor = anchor::kLeft, .color = {250, 243, 132}, .name = "mVideoLabel"});
    // Runs the tick's work at once, so an empty store shows its countdown without a second of
    // +100.
    onUpdateAdTime();
}

void TopBarLayer::onUpdateAdTime() {
    // Nothing here turns a countdown back into +100; that takes a new button from addVideoBtn.
    if (GameData::getInstance()->getShowGoldAdNum() < 1) showCountdown();
    refillGoldAds();
}

void TopBarLayer::showCountdown() {
    mVideoLabel->setScale(0.85f);
    mVideoLabel->setColor(Color::White);
    mVideoLabel->setPositionX(49);
    mVideoLabel->setString(goldAdCountdown());
}

void TopBarLayer::setSongUnlock() {
    // Posting the notice, rather than calling addVideoBtn directly, lets other bars that observe
    // it rebuild as well.
    if (GameData::getInstance()->getShowGoldAdNum() > 0) postNotification(notice::kOnAdGoldCallBack);
}

void TopBarLayer::onVideoCallback() {
    if (GameData::getInstance()->getShowGoldAdNum() <= 0) return;
    playClick();
    playRewardedVideo(this, {.scenario = "COIN_2", .placement = "home;coin", .onReward = [this] { payForVideo(); }});
}

void TopBarLayer::payForVideo() {
    GameData* player = GameData::getInstance();
    // Runs only as the reward callback, so a video that pays nothing costs none of the store. The
    // count is lowered before the notice, because addVideoBtn reads it for the badge: from 3
    // videos the new badge says 2.
    player->setShowGoldAdNum(player->getShowGoldAdNum() - 1);
    postNotification(notice::kOnAdGoldCallBack);
    // The total on the bar changes when the coins land.
    player->setGoldNum(player->getGoldNum() + kVideoReward, "COIN_GAIN_TYPE", "COIN_2");
    // The flight carries 0 coins because setGoldNum has already added the 100.
    flyCoins(runningScene(), 0, "", mVideoButton->getWorldBounds().center(), 99999);
}
