/*
 * Swings a pointer over five zones, one step per update, and pays either the plain reward or a
 * video's multiple of it. The step alone decides the outcome: getLevel() turns it into a zone, and
 * the zone gives the highlight, the tag and the amount on the video button. Both buttons take
 * mChosen first, so that one tap wins, and stop the swing before pay() launches the coins. The end
 * of the fly-in leads to onFinishCallback(), which tells the owner and removes the dial. A failed
 * video instead frees the buttons and restarts the swing.
 */
#include "rewards/RotaryRewardNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/Names.h"
#include "gui/Kit.h"
#include "myad/FunctionLibrary.h"
#include "myad/RewardedVideo.h"
#include "myad/VideoAdsHandler.h"
#include "rewards/CollectRewardDialog.h"

namespace {

// A stretch of the pointer's path. lastStep is inclusive and must rise from zone to zone, because
// getLevel() takes the first zone that reaches the step. middleStep is where the pointer rests
// during a video.
struct Zone {
    int lastStep;
    int middleStep;
    int multiple;
    /// In fractions of the dial.
    Vec2 labelPlace;
};

/// From right to left.
constexpr std::array<Zone, 5> kZones{{
    {12, 7, 2, {0.82f, 0.51f}},
    {20, 15, 3, {0.64f, 0.56f}},
    {26, 23, 5, {0.5f, 0.6f}},
    {34, 30, 3, {0.36f, 0.56f}},
    {46, 40, 2, {0.18f, 0.51f}},
}};

constexpr int kLastStep = kZones.back().lastStep;
constexpr float kRadius = 1200;
// The whole swing spans 30 degrees, 15 to each side of the top, whatever the number of steps.
constexpr float kAngleStep = std::numbers::pi_v<float> / 6 / kLastStep;
constexpr int kVideoBonus = 40;
constexpr int kFlyInZ = 1001;
constexpr char kButton[] = "rotaryreward/button_big.png";
constexpr char kCoin[] = "rotaryreward/coin_cion.png";

std::string multiplePicture(int multiple) {
    return fmt::format("rotaryreward/multiple_{}.png", multiple);
}

// The pointer's place at the middle step; the centre of its circle lies kRadius below.
Vec2 topOfArc() {
    return winSize().at(0.5f, 0.56f);
}

}  // namespace

bool RotaryRewardNode::init() {
    if (!Layer::init()) return false;
    initView();
    return true;
}

void RotaryRewardNode::onExit() {
    // The callbacks given in showVideo() hold a bare this, so they must not outlive the dial's
    // time in the scene.
    VideoAdsHandler::getInstance()->cleanVideoCallbacks();
    Layer::onExit();
}

void RotaryRewardNode::initView() {
    mPointer = addSprite(this, "rotaryreward/pointer_js.png", topOfArc());
    Node* dial = addSprite(this, "rotaryreward/clock_dial.png", topOfArc() - Vec2(0, 140));
    for (std::size_t i = 0; i < kZones.size(); ++i) {
        const Zone& zone = kZones[i];
        mMultipleSprites[i] =
            addSprite(dial, multiplePicture(zone.multiple), dial->at(zone.labelPlace.x, zone.labelPlace.y));
    }
    addVideoButton(dial->getPosition() - Vec2(0, 200));
    addContinueButton(dial->getPosition() - Vec2(0, 330));
    // Needs the zone labels, the tag and the reward label, so it follows both buttons.
    updateUI();
    scheduleUpdate();
}

void RotaryRewardNode::addVideoButton(Vec2 position) {
    mAdButton = addButton(this, kButton, position, [this] { onVideoCallback(); }, {.name = "mAdButton"});
    addSprite(mAdButton, kCoin, mAdButton->at(0.42f, 0.5f));
    mRewardLabel = addText(mAdButton, "", 51, mAdButton->at(0.51f, 0.5f),
                           {.anchor = anchor::kLeft, .color = {192, 56, 0}, .maxWidth = 100, .name = "mRewardLabel"});
    Node* tag = addSprite(mAdButton, "rotaryreward/tag_js_bt.png", mAdButton->at(0.82f, 0.67f));
    mTagMultiple = addSprite(tag, multiplePicture(getCurMultiple()), tag->at(0.5f, 0.55f), {.scale = 0.65f});
}

void RotaryRewardNode::addContinueButton(Vec2 position) {
    mContinueButton =
        addButton(this, kButton, position, [this] { onContinueCallback(); }, {.name = "mContinueButton", .opacity = 0});
    popIn(mContinueButton, {{0.2f, 1.2f}, {0.1f, 1.1f}, {0.1f, 1}}, 2);

    Node* label = addText(mContinueButton, Text::fill(getLocalString("bonus"), mRewardNum), 39, {},
                          {.color = {133, 127, 238}, .maxWidth = 380, .opacity = 204});
    Node* coin = addSprite(mContinueButton, kCoin, {}, {.opacity = 153, .scale = 0.6f});
    centerRow({label, coin}, mContinueButton->center(), 1);

    Node* line = addSprite(label, "level20/jstz_pic_4_2.png", {label->getWidth() / 2 + coin->getWidth() * 0.3f, -5},
                           {.opacity = 204});
    // The line hangs on the label but has to run under the coin too, hence the summed width and
    // the shift to the right.
    stretchTo(line, {label->getWidth() + coin->getWidth(), line->getHeight()});
}

int RotaryRewardNode::getLevel() const {
    // Step 12 is still level 1 and step 13 is level 2. The loop ends because the step never passes
    // kLastStep, the last zone's end.
    int level = 1;
    while (mStep > kZones[level - 1].lastStep) ++level;
    return level;
}

int RotaryRewardNode::getCurMultiple() const {
    return kZones[getLevel() - 1].multiple;
}

int RotaryRewardNode::videoReward() const {
    // The bonus is multiplied too: a reward of 10 in the x5 zone gives 5 * (10 + 40) = 250.
    return getCurMultiple() * (mRewardNum + kVideoBonus);
}

void RotaryRewardNode::update(float) {
    // The direction turns only at the two ends, before the step is taken, so the step stays within
    // 0 to 46.
    if (mStep == 0 || mStep == kLastStep) mStepUp = mStep == 0;
    const int stepsToTheRight = kLastStep / 2 - mStep;
    const float angle = stepsToTheRight * kAngleStep;
    // Step 0 gives 23 steps to the right, or 15 degrees: about 311 right of the top and 41 below
    // it. The rotation takes the step count itself, not this angle.
    mPointer->setPosition(topOfArc() + Vec2(std::sin(angle), std::cos(angle) - 1) * kRadius);
    mPointer->setRotation(stepsToTheRight);

    const int level = getLevel();
    mStep += mStepUp ? 1 : -1;
    // The labels and the shake change only when the new step crosses into another zone.
    if (getLevel() == level) return;
    updateUI();
    FunctionLibrary::getInstance()->doShake(10);
}

void RotaryRewardNode::updateUI() {
    for (Sprite* label : mMultipleSprites) label->setColor(Color::White);
    mMultipleSprites[getLevel() - 1]->setColor({118, 249, 255});
    mTagMultiple->setPicture(multiplePicture(getCurMultiple()));
    mRewardLabel->setString(std::to_string(videoReward()));
}

void RotaryRewardNode::onVideoCallback() {
    if (std::exchange(mChosen, true)) return;
    unscheduleUpdate();
    // Moves to the middle of the current zone, so the multiple that the player saw stays.
    // update(0) draws the pointer there and takes one more step, which each middleStep leaves room
    // for within its zone.
    mStep = kZones[getLevel() - 1].middleStep;
    update(0);
    FunctionLibrary::getInstance()->doShake(10);

    Node* blocker = addTouchBlocker(this, 1);
    const ActionPtr beat = scaleThrough({{0.2f, 1.5f}, {0.2f, 1}});
    mMultipleSprites[getLevel() - 1]->runAction(sequence(repeat(beat, 2), call([this, blocker] {
                                                             removeChild(blocker);
                                                             showVideo();
                                                         })));
}

void RotaryRewardNode::showVideo() {
    mChosen = playRewardedVideo(this, {.scenario = "ROTARY_ADS",
                                       .placement = "rotaryads;turn",
                                       .onReward = [this] { pay(videoReward(), "ROTARY_ADS", *mAdButton); },
                                       .onFailure =
                                           [this] {
                                               // The swing goes on from the zone where it was
                                               // stopped, and both buttons answer again.
                                               mChosen = false;
                                               scheduleUpdate();
                                           }});
}

void RotaryRewardNode::onContinueCallback() {
    if (std::exchange(mChosen, true)) return;
    // With nothing to fly in, the dial closes directly.
    if (mRewardNum < 1) return onFinishCallback();
    unscheduleUpdate();
    pay(mRewardNum, "ROTARY_NOMAL", *mContinueButton);
}

void RotaryRewardNode::pay(int coins, const char* eventName, const Node& from) {
    // With 10 booked, a video worth 250 owes 240 and the plain link owes 0.
    const int owed = mRewardBooked ? std::max(coins - mRewardNum, 0) : coins;
    // The coins fly in the running scene, not in the dial, so they can outlast it; the weak
    // pointer covers that case.
    flyCoins(runningScene(), owed, eventName, from.getWorldBounds().center(), kFlyInZ)
        ->setFinishCallback([self = WeakPtr<RotaryRewardNode>(this)] {
            if (self) self->onFinishCallback();
        });
}

void RotaryRewardNode::onFinishCallback() {
    // A fly-in that credits nothing leaves the bar as it was.
    if (mRewardBooked) postNotification(notice::kGoldUp);
    mContinueCallback(this);
    removeFromParent();
}
