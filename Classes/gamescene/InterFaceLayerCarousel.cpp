// How the carousel is laid out, dragged and brought to rest. An item's node is named after its position.
#include "gamescene/InterFaceLayer.h"

#include <algorithm>
#include <cmath>

#include "gui/Kit.h"
#include "player/GameData.h"

namespace {

constexpr int kItemTag = 666;
constexpr float kItemScale = 0.75f;
constexpr float kFocusScale = 1;
/// Of the panel's height.
constexpr float kItemLevel = 0.75f;

constexpr float kLongestTapTravel = 5;
constexpr float kTapSeconds = 0.15f;
/// A shorter touch is a flick, which moves one position for every kFlickStep of its length.
constexpr float kFlickSeconds = 0.16f;
constexpr float kFlickStep = 75;
/// A longer touch whose last move is this fast is a fling.
constexpr float kFlingSpeed = 150;
constexpr int kFlingSteps = 4;

// Relies on the name createInterFace gives each item. Whatever else is put below mItemNode would
// be read as a position too, so keep other nodes out of it.
int positionOf(const Node& item) {
    return Text::toInt(item.getName());
}

}  // namespace

// Rebuilds the carousel from GameData and opens it on the equipped item, or on position 1 if none
// is. An empty position gets no node but still counts in mItemCount, so it shows as a gap.
void InterFaceLayer::createInterFace() {
    resetTouchBg();
    // As wide as the window and centred in it, so an x in the panel equals an x in the layer and
    // mCenterX serves for both.
    addPanel({winSize().width, kPanelHeight}, {mCenterX, 0}, anchor::kBottom);
    mCurIndex = 1;
    mItemCount = countItems();
    mItemSpacing = mInterFaceState == BTN_STATE_THEME ? 210 : 200;

    for (int position = 1; position <= mItemCount; ++position) {
        const std::optional<Item> item = itemAt(position);
        if (!item) continue;
        Sprite* frame = addSprite(mItemNode, item->frame, {0, kItemLevel * kPanelHeight},
                                  {.name = std::to_string(position), .tag = kItemTag + item->id});
        if (!item->icon.empty()) addCentered(frame, item->icon, {.name = "ICON"});
        if (item->isEquipped) mCurIndex = position;
    }
    // The frames were all created at x 0; a duration of 0 spreads them out at once, without an
    // animation.
    setInterFaceCoverNum(mCurIndex, 0);
    updateInterFaceInfo();

    mPanel->addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return onCoverTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onCoverTouchMoved(touch); },
        .ended = [this] { endCoverPosSc(); },
        .cancelled = [this] { endCoverPosSc(); },
        .wheel = [this](Vec2 location, float notches) { return onCoverWheel(location, notches); },
    });
}

void InterFaceLayer::setInterFaceCoverNum(int position, float duration) {
    // The inner max keeps the upper bound from falling below 1 when the tab has no items, which
    // std::clamp does not allow.
    mCurIndex = std::clamp(position, 1, std::max(1, mItemCount));
    for (Node* item : mItemNode->getChildren()) {
        const int offset = positionOf(*item) - mCurIndex;
        const float scale = offset == 0 ? kFocusScale : kItemScale;
        // With position 3 in focus and a spacing of 200, position 5 stands 400 to the right of the
        // centre, at height 0.75 * 280 = 210.
        const Vec2 place(mCenterX + mItemSpacing * offset, kItemLevel * kPanelHeight);
        if (duration > 0) {
            item->runAction(spawn(scaleTo(duration, scale), moveTo(duration, place)));
        } else {
            item->setScale(scale);
            item->setPosition(place);
        }
    }
    // The delay runs on mItemNode, so holdCarousel cancels it when a new press interrupts the
    // motion, and the name and button do not appear halfway.
    runAfter(mItemNode, duration, [this] { updateInterFaceInfo(); });
    GameData::showBtnMusic();
}

bool InterFaceLayer::isOnCarousel(Vec2 worldPoint) const {
    // Just the height is tested, so the gaps between items belong to the carousel as well, while
    // touches above the panel go on to the field.
    return convertToNodeSpace(worldPoint).y <= kPanelHeight;
}

/// Stops it where it is, and hides the name and the button until it next comes to rest.
void InterFaceLayer::holdCarousel() {
    mInfoNode->setVisible(false);
    mItemNode->stopAllActions();
    for (Node* item : mItemNode->getChildren()) {
        item->setScale(kItemScale);
        item->stopAllActions();
    }
}

bool InterFaceLayer::onCoverTouchBegan(const Touch& touch) {
    if (!isOnCarousel(touch.location)) return false;

    mTappedPosition.reset();
    for (const Node* item : mItemNode->getChildren()) {
        // Tested before holdCarousel shrinks the focused item, so that the hit matches the size
        // the player sees, and before mIsMoving is set below. A press that catches a moving
        // carousel thus stops it without choosing an item.
        if (!mIsMoving && item->containsWorldPoint(touch.location)) mTappedPosition = positionOf(*item);
    }
    holdCarousel();
    mDragTime = mDragSumX = mLastDragX = mTapTravel = 0;
    mIsMoving = true;
    schedule(&InterFaceLayer::updateEndTime);
    // The rest announced by an earlier release may still be pending. It would clear mIsMoving in
    // the middle of this press.
    unschedule(&InterFaceLayer::updateCoverMove);
    return true;
}

void InterFaceLayer::onCoverTouchMoved(const Touch& touch) {
    mLastDragX = touch.delta().x;
    mDragSumX += mLastDragX;
    // Adds up the way without its direction: 4 to the right and 4 back make 8, which is over the
    // limit of 5 and no longer a tap, although mDragSumX is 0 again.
    mTapTravel += std::abs(mLastDragX);
    if (mTapTravel > kLongestTapTravel) mTappedPosition.reset();
    for (Node* item : mItemNode->getChildren()) item->setPositionX(item->getPositionX() + mLastDragX);
}

// Ends a touch, cancelled or not, as a tap, a flick, a fling or a slow drag. The first moves to
// the touched item, the next two count steps from the old focus, and the last settles on the
// nearest item.
void InterFaceLayer::endCoverPosSc() {
    unschedule(&InterFaceLayer::updateEndTime);
    if (const auto tapped = std::exchange(mTappedPosition, std::nullopt)) {
        // The press set this, and the tap path schedules no updateCoverMove to clear it.
        mIsMoving = false;
        return setInterFaceCoverNum(*tapped, kTapSeconds);
    }

    int base = mCurIndex;
    int steps = 0;
    if (mDragTime < kFlickSeconds) {
        // Rounds toward zero: 180 in 0.1 seconds is 2.4 and gives 2 steps, while 60 gives none and
        // the carousel slides back.
        steps = static_cast<int>(mDragSumX / kFlickStep);
    } else if (std::abs(mLastDragX) > kFlingSpeed) {
        steps = mLastDragX > 0 ? kFlingSteps : -kFlingSteps;
    } else {
        base = nearestPosition();
    }
    const float duration = std::min(0.5f, 0.25f + 0.05f * std::abs(steps));
    // Dragging to the right brings lower positions into view, hence the minus. Two steps take 0.35
    // seconds and five or more take 0.5, and presses count as taps again 0.1 seconds before the
    // end.
    setInterFaceCoverNum(base - steps, duration);
    scheduleOnce(&InterFaceLayer::updateCoverMove, duration - 0.1f);
}

bool InterFaceLayer::onCoverWheel(Vec2 location, float notches) {
    if (!isOnCarousel(location)) return false;
    // While a drag or its run-out lasts, the wheel is swallowed without effect. Otherwise it moves
    // by one position, whatever the size of `notches`.
    if (!mIsMoving && notches != 0) {
        holdCarousel();
        setInterFaceCoverNum(mCurIndex + (notches > 0 ? -1 : 1), kTapSeconds);
    }
    return true;
}

// Compares where the nodes stand now, not where they belong. An empty position has no node and
// cannot be chosen, and without any nodes the focus stays as it is.
int InterFaceLayer::nearestPosition() const {
    const auto& items = mItemNode->getChildren();
    const auto nearest = std::min_element(items.begin(), items.end(), [this](const Node* a, const Node* b) {
        return std::abs(a->getPositionX() - mCenterX) < std::abs(b->getPositionX() - mCenterX);
    });
    return nearest == items.end() ? mCurIndex : positionOf(**nearest);
}
