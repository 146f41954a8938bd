/*
 * Turns a drag along a track into a whole step and lets the player feel it at once. dragMarker()
 * moves the marker and derives mStep from its place, then showStep() redraws the factor and the
 * bar. The test area reads mStep at each movement, so it follows the slider without being told.
 */
#include "settings/SensitivityDialog.h"

#include <algorithm>

#include "gui/Click.h"
#include "gui/Kit.h"
#include "gui/vkrUIProgressBar.h"
#include "player/GameData.h"

namespace {

constexpr int kLowestStep = -10, kHighestStep = 20;
constexpr float kStepWidth = 18.7f;
// 30 step widths, which makes 561.
constexpr float kTrackWidth = kStepWidth * (kHighestStep - kLowestStep);
constexpr char kTrackPicture[] = "Sensitivity/lmd_4.png";

/// Rounds toward zero, so a step's stretch of the track lies to the left of its place below 0, to the right above.
int stepAt(float x) {
    // At x = 200 the sum is 10.7 - 10 = 0.7, so step 0; at x = 150 it is 8.02 - 10 = -1.98, so
    // step -1. Step 0 therefore spans two widths, from about 168 to 206. The clamp gives places
    // beyond the track the end steps.
    return std::clamp(static_cast<int>(x / kStepWidth + kLowestStep), kLowestStep, kHighestStep);
}

bool isAtAnEnd(int step) {
    return step == kLowestStep || step == kHighestStep;
}

/// Well inside the step's stretch, or at the very end of the track.
float placeOf(int step) {
    // Step 1 is put at (11 + 0.5) * 18.7 = 215 and step -1 at (9 - 0.5) * 18.7 = 159; stepAt()
    // turns both back into the same step.
    const float inset = isAtAnEnd(step) ? 0 : step > 0 ? 0.5f : -0.5f;
    return (static_cast<float>(step - kLowestStep) + inset) * kStepWidth;
}

/// Hears how far a touch that began on or near the node moves sideways.
void followDrags(Node* node, Callback<void(float distance)> onDrag) {
    const auto isNear = [node](const Touch& touch) {
        // Reaches 40 beyond each edge, which makes the small marker easier to grab. Only the start
        // of a touch is tested, so a drag may go on outside.
        const Size reach(node->getWidth() + 80, node->getHeight() + 80);
        return Rect::around(node->center(), reach).contains(node->convertToNodeSpace(touch.location));
    };
    node->addTouchListener(
        {.swallow = true, .began = isNear, .moved = [onDrag](const Touch& touch) { onDrag(touch.delta().x); }});
}

}  // namespace

void SensitivityDialog::open(Node* parent) {
    if (!parent->getChildByName(nodeName::kSensitivityLayer))
        parent->addChild(create(), 1100, nodeName::kSensitivityLayer);
}

void SensitivityDialog::onEnter() {
    Node::onEnter();
    initView();
}

void SensitivityDialog::initView() {
    playClick();
    // A stored 25 opens as 20; since that differs from the stored value, closing writes 20.
    mStep = std::clamp(GameData::getInstance()->getSensitivityNum(), kLowestStep, kHighestStep);

    Node* mask = addModalMask(this);
    mask->setName(nodeName::kSensitivityLayer);
    Node* panel =
        addNineSlice(mask, "level7/msxz_bg_5.png", {18, 0, 2, 414}, {694, 764}, mask->center(), {.name = "bg1"});
    popIn(panel);
    addLabel(panel, "Sensitivity", 45, panel->at(0.5f, 1) - Vec2(0, 25),
             {.anchor = anchor::kTop, .maxWidth = 520, .z = 10});
    addTestArea(panel);
    addSlider(panel);
    // After the test area, whose reach would take the button's lower edge.
    addButton(panel, "NewUi/music/tc_guanbi.png", panel->at(0.94f, 0.935f), [this] { onQuitCallback(); });
}

void SensitivityDialog::addTestArea(Node* panel) {
    const Vec2 middle = panel->center();
    Node* area = addNineSlice(panel, "Sensitivity/mgd_di.png", {15, 15, 1, 1}, {670, 440}, middle + Vec2(0, 55),
                              {.name = "diBg"});
    Node* sight = addSprite(panel, "Sensitivity/lmd_mzq1.png", middle + Vec2(0, 140), {.name = "mMzq", .z = 10});
    addSprite(panel, "Sensitivity/sz_lmd_8.png", middle - Vec2(0, 105), {.name = "mShouSp", .z = 10});
    followDrags(area, [this, sight](float distance) {
        // The limits are in the panel's coordinates, as the sight is a child of the panel and not
        // of the area that hears the drag.
        sight->setPositionX(
            std::clamp(sight->getPositionX() + distance * GameData::getMovePosSc(mStep), 105.0f, 550.0f));
    });
}

void SensitivityDialog::addSlider(Node* panel) {
    const Vec2 position(panel->getWidth() / 2, 130);
    mBar = put(panel, vkrUIProgressBar::create("Sensitivity/lmd_2.png", kTrackPicture), position,
               {.name = "mXianBar", .z = 10});
    // Unseen, it lies exactly over the bar and gives the marker and the marks their coordinates;
    // placeOf() and stepAt() count from its left edge.
    Node* track = addSprite(panel, kTrackPicture, position, {.name = "mXian", .opacity = 0, .z = 10});

    int mark = 0;
    for (const float share : {0.0225f, 0.18333334f, 0.9725f}) {
        addSprite(track, fmt::format("Sensitivity/di{}.png", mark++), track->at(share, 0.5f) - Vec2(0, 30),
                  {.anchor = anchor::kTop});
    }

    mMarker =
        addSprite(track, "Sensitivity/lmd_1.png", {placeOf(mStep), track->getHeight() / 2}, {.name = "mGuangBiao"});
    mFactorLabel = addText(mMarker, "", 33, mMarker->center() + Vec2(0, 65), {.name = "mLabel"});
    followDrags(mMarker, [this](float distance) { dragMarker(distance); });
    showStep();
}

void SensitivityDialog::dragMarker(float distance) {
    if (distance == 0) return;
    const float x = mMarker->getPositionX() + distance;
    mStep = stepAt(x);
    // Between the ends the marker keeps its exact x, so that slow drags of less than a step add
    // up. At an end it is set to 0 or 561 and cannot leave the track.
    mMarker->setPositionX(isAtAnEnd(mStep) ? placeOf(mStep) : x);
    showStep();
}

void SensitivityDialog::showStep() {
    mFactorLabel->setString(fmt::format("{:.2f}", GameData::getMovePosSc(mStep)));
    // Reads the marker, which must have been moved first: at 215 the bar stands at 38 percent.
    mBar->setPercentage(mMarker->getPositionX() / kTrackWidth * 100);
}

void SensitivityDialog::onQuitCallback() {
    GameData* player = GameData::getInstance();
    if (mStep != player->getSensitivityNum()) player->setSensitivityNum(mStep);
    playClick();
    removeFromParent();
}
