/*
 * Builds a modal panel of five checkpoint rows, stamps the passed ones, and adds either a single
 * confirm button or the claim buttons. All buttons share onReceive, which tells them apart by node
 * name and uses mPressed to ignore further presses. A claim goes through flyReward to upReward,
 * which slides the panel away before the finish callback; the confirm button calls back at once.
 * initView has to run first, because it creates the mask and panel and sets mSlotReward, the
 * amount that a video pays again.
 */
#include "rewards/PassRewardDialog.h"

#include <algorithm>
#include <array>

#include "gui/Kit.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/RewardedVideo.h"
#include "player/GameData.h"
#include "player/SlashEffect.h"
#include "rewards/CollectRewardDialog.h"
#include "songs/SongManager.h"

namespace {

struct Slot {
    int coins;
    int picture;
    Vec2 amountOffset;
    Color labelColor;
};

constexpr Color kBrown{181, 81, 28};
constexpr Color kWhite{255, 255, 255};
constexpr int kSlotCount = 5;
// One row per position in a cycle of five checkpoints, from top to bottom; the pay follows the
// position, not the checkpoint number.
constexpr std::array<Slot, kSlotCount> kSlots{{
    {30, 1, {-215, -23}, kBrown},
    {40, 2, {-218, -23}, kWhite},
    {50, 1, {-221, -15}, kBrown},
    {60, 2, {-221, -15}, kWhite},
    {100, 3, {-239, 2}, kWhite},
}};

constexpr int kSlotTag = 666;
constexpr char kStatus[] = "level7/cg_jl_4.png";
constexpr char kMainButton[] = "level7/mrqd_bt_1.png";
// These names are also the keys by which onReceive chooses the action, so a button's name decides
// what it does.
constexpr char kDoubleReceive[] = "mDoubleReceive";
constexpr char kReceive[] = "mReceive";

/// Stamps the slot, lets it shine after `wait`, and gives the stamp.
Node* markPassed(Node* slot, float wait) {
    // The tag gives back the row index. Row 2 has a stagger of 0.2, hence a start delay of 0.7 and
    // an end delay of 2.3: the two always add up to 3.0, while the shine starts a tenth of a
    // second later on each lower row.
    const float stagger = 0.1f * (slot->getTag() - kSlotTag);
    runAfter(slot, wait, [slot, stagger] {
        createSlashOnNode(slot, {.stencilImage = "level7/cg_jl_1.png",
                                 .shineImage = "signin/ggtc_guang.png",
                                 .moveTime = 0.4f,
                                 .endDelay = 2.5f - stagger,
                                 .startDelay = 0.5f + stagger});
    });
    // Found by picture path: addSlot passes no separate name for this sprite, so both places must
    // keep using kStatus.
    Node* status = slot->getChildByName(kStatus);
    return addSprite(status, "level7/cg_ic_2.png", status ? status->at(0.5f, 0.72f) : Vec2());
}

// The flashes begin at wait + 0.3 and last 0.6 seconds, so they are over just before the stamp
// drops in at wait + 1, shrinking from five times its size.
void celebrate(Node* slot, Node* stamp, float wait) {
    addCentered(slot, "level7/cg_jl_jg_1.png", {.opacity = 0, .z = 2})
        ->runAction(sequence(delay(wait + 0.3f),
                             call([] { SongManager::getInstance()->playEffect("mp3/checkpoint.mp3"); }),
                             repeat(sequence(fadeIn(0.1f), fadeOut(0.1f)), 2), fadeIn(0.1f), fadeOut(0), fadeIn(0.1f)));
    popIn(stamp, {{0, 5}, {0.1f, 0.95f}, {0.1f, 1.05f}, {0.1f, 1}}, wait + 1);
}

}  // namespace

void PassRewardDialog::onEnter() {
    Node::onEnter();
    GameData::getInstance()->setBannterAdsVisible(true);
}

void PassRewardDialog::onExit() {
    Node::onExit();
    // The banner stays up as long as the dialog is on stage; after a grant that means until the
    // owner removes it, not until the callback.
    GameData::getInstance()->setBannterAdsVisible(false);
}

void PassRewardDialog::initView(bool grant, float wait) {
    GameData* data = GameData::getInstance();
    // Checkpoint 7 gives reached = 6 % 5 = 1, so the rows show levels 6 to 10 and the second one
    // pays 40. The lower bound of 1 matters: a checkpoint of 0 would make `reached` -1 and index
    // before the start of kSlots.
    const int checkpoint = std::max(1, data->getCurCheckpoint());
    const int reached = (checkpoint - 1) % kSlotCount;

    addPanel(wait);
    for (int i = 0; i < kSlotCount; ++i) {
        Node* slot = addSlot(i, checkpoint - reached + i);
        if (i < reached) markPassed(slot, grant ? wait + 1.3f : 0);
        if (i == reached && grant) celebrate(slot, markPassed(slot, wait + 1.3f), wait);
    }
    if (!grant) {
        addCaption(addMainButton("mQueDing"), "mQueDing", 40, {.name = "mLabel"});
        return;
    }

    // The coin bar hears of it only when the fly-in lands.
    mSlotReward = kSlots[reached].coins;
    // The coins are stored before any claim button exists, so the plain claim only has to show a
    // flight. Doubling a reward of 40 adds another 40 on top of this.
    data->setGoldNum(data->getGoldNum() + mSlotReward, "COIN_GAIN_TYPE", "PASS_REWARD");
    addClaimButtons(wait);
}

void PassRewardDialog::addPanel(float wait) {
    mMask = addModalMask(this, 0);
    mMask->setName(nodeName::kBgLayer);
    mMask->runAction(sequence(delay(wait), fadeTo(0, 160)));

    mPanel = addNineSlice(this, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {630, 764}, winSize().center() + Vec2(0, 120),
                          {.name = "bg1"});
    popIn(mPanel, {{0.1f, 1.1f}, {0.1f, 1}}, wait);
    addLabel(mPanel, "Successful_pass", 46, mPanel->at(0.5f, 1) - Vec2(0, 42), {.maxWidth = 560, .z = 10});
}

Node* PassRewardDialog::addSlot(int index, int checkpoint) {
    const Slot& look = kSlots[index];
    // Rows are 140 apart: the first is centred 162 below the panel's top and the last 722, within
    // its height of 764.
    Node* slot = addSprite(mPanel, fmt::format("level7/cg_jl_{}.png", look.picture),
                           mPanel->at(0.5f, 1) - Vec2(0, 162 + 140 * index), {.tag = kSlotTag + index, .z = 10});
    addArmature(slot, "NewUi/lb_guang.ExportJson", "lb_guang", {111, slot->center().y}, {.scale = 0.9f});
    Node* amount = addSprite(slot, fmt::format("level7/cg_jlsl_{}.png", index + 1), slot->center() + look.amountOffset);
    if (index == kSlotCount - 1) addCentered(amount, "signin/guang.png", {.name = "guang", .scale = 1.2f, .z = -1});
    addText(slot, fmt::format("LEVEL  {}", checkpoint), 45, slot->center(),
            {.color = look.labelColor, .maxWidth = 280, .name = "levelLabel"});
    addSprite(slot, kStatus, slot->at(1, 0.5f) - Vec2(90, 0));
    return slot;
}

Node* PassRewardDialog::addMainButton(const char* name) {
    return addButton(mPanel, kMainButton, mPanel->at(0.5f, 0) - Vec2(0, 100),
                     [this](Node* sender) { onReceive(sender); }, {.name = name, .z = 99});
}

void PassRewardDialog::addClaimButtons(float wait) {
    // Asked once, as the buttons are built. The answer fixes the main button's name, and with it
    // whether a press starts a video or claims directly.
    const bool hasVideo = MobileAdsLibrary::getInstance()->isRewardedAdLoaded();
    Node* main = addMainButton(hasVideo ? kDoubleReceive : kReceive);
    bounceIn(main, wait + 1.5f);
    if (!hasVideo) {
        addCaption(main, "dialog_rewarded_confirm", 40, {.name = "mLabel"});
        return;
    }
    addCaption(main, "two_reward", 40, {.name = "mVideoLabel", .z = 10});
    runAfter(main, wait + 1.9f, [main] { GameData::addaniuTx(main); });

    Node* plain = addButton(mPanel, "NewUi/TwistedEgg/anniu_fen.png", mPanel->at(0.5f, 0) - Vec2(0, 200),
                            [this](Node* sender) { onReceive(sender); }, {.name = kReceive, .opacity = 0, .z = 2});
    addCaption(plain, "average reward", 37);
    if (GameData::getInstance()->adSwitch) {
        bounceIn(plain, wait + 3.5f);
    } else {
        main->setVisible(false);
    }
}

// The first press locks the buttons, and only a video that does not start or fails unlocks them. A
// null sender matches neither name and takes the closing path.
void PassRewardDialog::onReceive(Node* sender) {
    if (std::exchange(mPressed, true)) return;
    if (sender && sender->getName() == kDoubleReceive) return doubleByVideo(sender->getWorldBounds().center());
    // Zero, because initView has already credited the slot's coins; the number of icons does not
    // depend on the amount, so the flight looks the same.
    if (sender && sender->getName() == kReceive) return flyReward(0, "", sender->getWorldBounds().center());

    mFinishCallback(this);
    if (sender) SongManager::getInstance()->playEffect("mp3/btn.mp3");
    removeFromParent();
}

// mPressed takes the result of the call, so a false return frees the buttons at once; a later
// failure frees them through the callback.
void PassRewardDialog::doubleByVideo(Vec2 from) {
    mPressed =
        playRewardedVideo(this, {.scenario = "PASS_REWARD_DOUBLE",
                                 .placement = "home;doublereceive;coin;",
                                 .onReward = [this, from] { flyReward(mSlotReward, "PASS_REWARD_DOUBLE", from); },
                                 .onFailure = [this] { mPressed = false; }});
}

void PassRewardDialog::flyReward(int coins, const char* eventName, Vec2 from) {
    flyCoins(this, coins, eventName, from, 102)->setFinishCallback([this] { upReward(); });
}

void PassRewardDialog::upReward() {
    mMask->runAction(fadeOut(0.4f));
    mPanel->runAction(sequence(moveBy(0.1f, {0, -100}), moveBy(0.3f, {0, winSize().height + 100})));
    // The mask's fade and the panel's move both take 0.4 seconds, so the owner is called only when
    // they are done and may then remove the dialog.
    runAfter(this, 0.5f, [this] { mFinishCallback(this); });
}
