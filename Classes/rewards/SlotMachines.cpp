// The machine's view, and the coin bar that it raises.
#include "rewards/SlotMachines.h"

#include <algorithm>

#include "core/Random.h"
#include "gui/Kit.h"
#include "myad/FirebaseAnalyticsService.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "scene/ClippingNode.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "songs/SongManager.h"

namespace {

constexpr int kTopBarZ = 2002;
/// The reel window; the symbols are placed in its space.
constexpr char kReelWindow[] = "SlotMachines/d_10.png";
constexpr Vec2 kReelWindowPlace{-12, 54};
/// Of the stencil from the window's centre. The frame's opening is drawn around it.
constexpr Vec2 kStencilOffset{12, 5};
/// Of each reel from the window's centre.
constexpr std::array<float, 3> kReelX{-126, 16.5f, 159};
constexpr float kButtonsY = -370;
// The widest window that the lever's place still follows.
constexpr float kDesignWidth = 720;

}  // namespace

void SlotMachines::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
    // A machine that enters again keeps its reels and buttons instead of gaining a second set.
    if (!mMachineNode) initView();
}

void SlotMachines::onExit() {
    // A spin cut short pays what it won, and the bar that stays behind shows it.
    if (mHeldCoins > 0) {
        // The coins are credited before the notice, so the bar reads a total that includes them.
        creditCoins();
        postNotification(notice::kGoldUp);
    }
    restoreTopBar();
    GameData::getInstance()->setBannterAdsVisible(false);
    // Stops whatever is still scheduled on the node, so nothing scheduled goes on without the
    // view.
    unscheduleAll();
    Node::onExit();
}

void SlotMachines::initView() {
    analytics().trackSingleEvent("Reward_Ads_Pop", "Scenario", "BIGWIN");
    GameData::getInstance()->RefreshBigWinUseGoldCount();
    raiseTopBar();

    SongManager::getInstance()->playEffect("mp3/tanchuang.mp3");
    addModalMask(this, 204)->setName("mRewardLayerMc");
    // Cabinet, reels and buttons all hang on this node, so they pop in as one and take their
    // places from the window's centre.
    mMachineNode = addNode(this, winSize().center(), {.scale = 0});
    mMachineNode->runAction(scaleThrough({{0.2f, 1.1f}, {0.1f, 1}}));

    addCabinet();
    addReels();
    addButtons();
    mIsClosing = false;
    mIsFreeSpin = false;
    onSetBtnVisible();
    mIsSpinning = false;
}

// Remembers the bar's height and coin display before changing them, because restoreTopBar() puts
// back exactly these two. Without a bar the members keep their defaults and nothing is raised.
void SlotMachines::raiseTopBar() {
    TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer();
    if (!bar) return;
    mTopBarZOrder = bar->getZOrder();
    mTopBarShowCoins = bar->getCurShowRewardCoins();
    bar->setZOrder(kTopBarZ);
    bar->setShowRewardCoins(true);
    bar->setGoldBgNewVisible(false);
}

void SlotMachines::restoreTopBar() const {
    TopBarLayer* bar = TopBarManager::getInstance()->getTopBarLayer();
    if (!bar) return;
    bar->setZOrder(mTopBarZOrder);
    bar->setGoldBgNewVisible(true);
    bar->setShowRewardCoins(mTopBarShowCoins);
}

void SlotMachines::addCabinet() {
    Node* body = addSprite(mMachineNode, "SlotMachines/d_0.png", {0, 100});
    addSprite(mMachineNode, "SlotMachines/d_1.png", {0, 100})
        ->runAction(ambient(repeatForever(animateNumbered("SlotMachines/d_%d.png", 1, 2, 0.25f))));
    // On the marquee at the top of the cabinet.
    addLabel(mMachineNode, "slot_title", 54, body->getPosition() + Vec2(0, body->getHeight() / 2 - 92),
             {.color = {255, 236, 150}, .maxWidth = 360, .name = "mTitle", .outline = {{120, 24, 90}, 3}});
    // On the cabinet's right side at the design width; a wider window must not pull it off.
    const float leverX = std::min(winSize().width, kDesignWidth) * 0.35f + 53;
    mLever = addSprite(mMachineNode, "SlotMachines/l_1.png", {leverX, 65}, {.name = "mSpRod"});
    // The parent's origin is the window's centre, so half the window size reaches its top right
    // corner.
    addButton(mMachineNode, "NewUi/guanbi.png", winSize().center() - Vec2(25, 25), [this] { onCloseClick(); },
              {.anchor = anchor::kTopRight, .effect = EClickEffect::None, .z = 10});
}

void SlotMachines::addReels() {
    // This invisible copy of the window only lends its space to the reels. The visible one is
    // added last, at z 100, so that its frame covers their edges.
    Sprite* window = addSprite(mMachineNode, kReelWindow, kReelWindowPlace, {.opacity = 0});
    const Size size = window->getContentSize();
    Sprite* stencil = vkr_CreateSprite("SlotMachines/kkkk.png");
    stencil->setPosition(window->center() + kStencilOffset);
    // The clip sits at the window's origin, so stencil and symbols share the window's coordinates.
    ClippingNode* clip = put(window, ClippingNode::create(stencil), {}, {.name = "mClippRewardNode"});
    clip->setAlphaThreshold(0);
    Node* symbols = addNode(clip, {}, {.name = "mRewardNode"});

    // Every reel starts on the same symbol.
    const int start = Random::between(1, 4);
    for (int symbol = 1; symbol <= kSymbolCount; ++symbol) {
        const std::string name = fmt::format("mRewardNum{}", symbol);
        for (std::size_t reel = 0; reel < mReels.size(); ++reel) {
            // With start = 2, symbol 3 lands at the centre, symbol 2 lies 175 below it and symbol
            // 4 lies 175 above.
            const Vec2 place(size.width / 2 + kReelX[reel], size.height / 2 + kSymbolSpacing * (symbol - 1 - start));
            Sprite* sprite = addSprite(symbols, fmt::format("SlotMachines/SlotMachines{}.png", symbol), place,
                                       {.name = name, .tag = symbol});
            addCentered(sprite, "SlotMachines/reward_bg.png", {.z = -1});
            // Symbols count from 1 and the array from 0. The reel keeps plain pointers; the
            // sprites belong to the node tree.
            mReels[reel].symbols[symbol - 1] = sprite;
        }
    }
    // Must agree with the symbol placed at the centre above, since getRewardNum() reports this
    // number and not the sprites.
    for (Reel& reel : mReels) reel.rewardNum = start + 1;
    addSprite(mMachineNode, kReelWindow, kReelWindowPlace, {.z = 100});
}

// The coin and video buttons stand side by side at -150 and 150. The free button takes the middle,
// where it would overlap a pair of wide buttons, so which of them show is settled by
// onSetBtnVisible(), which initView() calls after this.
void SlotMachines::addButtons() {
    addGoldButton();
    mVideoButton = addShiningButton("spVideo", "turn", 150, [this] { onVideoClick(); });
    // A second picture over the video button, hidden at first.
    addCentered(mVideoButton, "level18/js3_bt_2_2.png", {.name = "mSp", .visible = false});
    mFreeButton = addShiningButton("spFree", "unlock_Free", 0, [this] { onFreeClick(); });
}

void SlotMachines::addGoldButton() {
    mGoldButton = addButton(mMachineNode, "level18/js_bt_2.png", {-150, kButtonsY}, [this] { onGoldClick(); },
                            {.effect = EClickEffect::None, .name = "spGold"});
    Node* coin = addSprite(mGoldButton, "level14/scqx_ic_1.png", {}, {.name = "mSp", .scale = 1.3f});
    Node* price =
        addText(mGoldButton, std::to_string(kSpinPrice), 40, {}, {.color = {170, 253, 255}, .name = "mLabel"});
    // The row is centred as a whole, so a change in the price's length shifts the coin as well.
    centerRow({coin, price}, mGoldButton->center(), 15);
}

// Builds a golden button with a caption and a shine that sweeps over it again and again, resting 2
// s between sweeps.
MySprite* SlotMachines::addShiningButton(const char* name, const char* key, float x, Callback<> onClick) {
    constexpr char kPicture[] = "level18/js_bt_1.png";
    MySprite* button = addButton(mMachineNode, kPicture, {x, kButtonsY}, std::move(onClick),
                                 {.effect = EClickEffect::None, .name = name});
    // The limit leaves 20 free on each side, whatever the length of the translated text.
    addCaption(button, key, 40, {.color = kOnGold, .maxWidth = button->getWidth() - 40, .name = "mLabel"});
    // The button's own picture serves as the stencil, which keeps the shine inside its outline.
    createSlashOnNode(button, {.stencilImage = kPicture,
                               .shineImage = "level9/js_bt_11_2.png",
                               .moveTime = 0.6f,
                               .fadeTime = 0.01f,
                               .repeat = true,
                               .endDelay = 2.0f,
                               .startDelay = 1.0f,
                               .fitHeight = true});
    return button;
}
