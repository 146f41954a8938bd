// The page of free coins. Its button follows the budget of videos, which the coin bar and the offer spend too.
#include "shop/TwistedEgg.h"

#include <cmath>

#include "core/Random.h"
#include "gui/Kit.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "player/GoldAdRefill.h"
#include "player/SlashEffect.h"
#include "rewards/CollectRewardDialog.h"
#include "songs/SongManager.h"

namespace {

// Both the amount written on the row and the amount handed to flyCoins, so the two agree.
constexpr int kCoins = 100;
constexpr char kRow[] = "goldBgOne";
constexpr char kButton[] = "goldBtnOne";
constexpr char kCaption[] = "mTry";
constexpr char kVideoIcon[] = "goldBtnAdOne";
constexpr char kBadge[] = "goldBtnRed";
constexpr char kCount[] = "goldBtnNum";
constexpr char kCountdown[] = "goldBtnLabelOne";

int videosLeft() {
    return GameData::getInstance()->getShowGoldAdNum();
}

// Writes the amount twice, a dark copy one unit below a light one, which gives the figures a lower
// edge. The copies must share text and x.
void addAmount(Node* row) {
    const std::string amount = fmt::format("X {}", kCoins);
    addSprite(row, "level14/sdjb_ic_1.png", {82, row->getHeight() / 2});
    addSprite(row, "level14/sdjb_pic_2.png", row->center() + Vec2(-155, -6), {.anchor = anchor::kLeft, .z = 10});
    addText(row, amount, 47, row->center() + Vec2(-70, -1), {.anchor = anchor::kLeft, .color = {225, 77, 4}, .z = 10});
    addText(row, amount, 47, row->center() + Vec2(-70, 0),
            {.anchor = anchor::kLeft, .color = {255, 238, 149}, .z = 10});
}

// Builds both faces of the button as named children: caption and badge while videos are left, a
// countdown when none are. showCount, showCountdown and setAvailable find them by these names
// without a null check, so each has to exist once this returns.
void addButtonFace(Node* button) {
    addCentered(button, "level14/sdjb_bt_2_1.png", {.name = kVideoIcon, .visible = false});
    addCaption(button, "m_reward", 35, {.color = {2, 97, 87}, .name = kCaption});
    Node* badge = addSprite(button, "level14/sdjb_pic_3.png", button->center() + Vec2(82, 26), {.name = kBadge});
    addText(badge, std::to_string(videosLeft()), 20, badge->center() + Vec2(0, 1), {.name = kCount, .z = 5});
    addCaptionText(button, "1:00:00", 38, {.name = kCountdown, .visible = false, .z = 10});
}

void showCount(Node& button) {
    button.getChildByName(kBadge)->getChildByName<Label>(kCount)->setString(std::to_string(videosLeft()));
}

void showCountdown(Node& button) {
    button.getChildByName<Label>(kCountdown)->setString(goldAdCountdown());
}

// The countdown is shown exactly when the other three are hidden. No text is written here, so
// callers set the count or the countdown before they call.
void setAvailable(MySprite& button, bool available) {
    button.setEnabled(available);
    button.setPicture(available ? "level7/sy_bt_8.png" : "level2/sdjb_bt_2.png");
    for (const char* name : {kCaption, kVideoIcon, kBadge}) button.getChildByName(name)->setVisible(available);
    button.getChildByName(kCountdown)->setVisible(!available);
}

}  // namespace

void TwistedEgg::addGoldNode() {
    // Set first, because the row is added to this page and getFreeCoinButton searches it.
    mCoinPage = Node::create();
    // With adSwitch off there is no row: the scroll view gets 0, and the refresh calls below
    // return early for want of a button.
    const float rowY = GameData::getInstance()->adSwitch ? addFreeCoinRow()->getPositionY() : 0;
    // A refill that is due comes first, so that the button is not greyed out with videos in hand.
    if (videosLeft() < 1) onUpdateAdTime();
    onAdGoldCallBack();
    addScrollView(mCoinPage, "GoldScrollView", rowY);
    mGunCallback(nullptr);
}

Node* TwistedEgg::addFreeCoinRow() {
    Node* row = addSprite(mCoinPage, "level14/sdjb_bg_2.png", {}, {.name = kRow});
    // Placed after loading, as the row's own height is needed. Truncating keeps y whole: a height
    // of 150.5 gives 155.
    row->setPosition(winSize().width / 2, std::trunc(row->getHeight() + 5));
    addAmount(row);
    MySprite* button = addButton(row, "level14/sdjb_bt_2.png", row->center() + Vec2(249, -38), [this] { onAdDx(); },
                                 {.effect = EClickEffect::Grey, .name = kButton});
    addBtnTx(button);
    addButtonFace(button);
    return row;
}

void TwistedEgg::addBtnTx(MySprite* button) {
    createSlashOnNode(button, {.stencilImage = "level14/kk3.png",
                               .shineImage = "level14/tabg.png",
                               .moveTime = 0.5f,
                               .endDelay = 10,
                               .startDelay = Random::real(0.5f, 1.5f),
                               .fitHeight = false});
    addArmature(button, "NewUi/music/zjm_guang3.ExportJson", "zjm_guang3", button->center(), {.name = "lbArmature"});
}

// Null before the page is built and when it was built with adSwitch off, so callers check the
// result.
MySprite* TwistedEgg::getFreeCoinButton() const {
    const Node* row = mCoinPage ? mCoinPage->getChildByName(kRow) : nullptr;
    return row ? row->getChildByName<MySprite>(kButton) : nullptr;
}

void TwistedEgg::onAdDx() {
    SongManager::getInstance()->playEffect("mp3/btn.mp3");
    playRewardedVideo(this, {.scenario = "SALEGOLD", .placement = "home;coin", .onReward = [this] { payForVideo(); }});
}

// The count is lowered before the notice goes out, so listeners read the new one. The coins start
// from the middle of the row, or of the screen when there is no button.
void TwistedEgg::payForVideo() {
    GameData::getInstance()->setShowGoldAdNum(videosLeft() - 1);
    const Node* button = getFreeCoinButton();
    flyCoins(this, kCoins, "COIN_3", button ? button->getParent()->getWorldBounds().center() : winSize().center(), 102);
    postNotification(notice::kOnAdGoldCallBack);
}

// Stops at kMaxGoldAds, when nothing is left to refill. The badge and the greyed look are left to
// the two methods below.
void TwistedEgg::onUpdateAdTime() {
    MySprite* button = getFreeCoinButton();
    if (!button || videosLeft() >= GameData::kMaxGoldAds) return;
    showCountdown(*button);
    refillGoldAds();
}

// Turns the button off at 0 videos but does not turn it on again, which is the part of
// setSongUnlock.
void TwistedEgg::onAdGoldCallBack() {
    MySprite* button = getFreeCoinButton();
    if (!button) return;
    showCount(*button);
    if (videosLeft() > 0) return;
    showCountdown(*button);
    setAvailable(*button, false);
}

void TwistedEgg::setSongUnlock() {
    MySprite* button = getFreeCoinButton();
    if (!button || videosLeft() < 1) return;
    showCount(*button);
    setAvailable(*button, true);
}
