/*
 * Moves a container behind a clipped window in answer to drags, flings and the wheel. Touch and
 * wheel handlers choose a motion, and advance() carries it on over time until it rests. Input and
 * animation move the content along one axis through travelTo(), while jumps set both axes through
 * place(); both tell onViewChanged(). The offset is read back from the container's position, so
 * there is no second copy to keep in step.
 */
#include "scene/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "render/DrawList.h"

namespace {

constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 130;
/// The share of a drag that still moves the content beyond its end.
constexpr float kOverdrag = 0.35f;

// Speeds, in units a second.
constexpr float kRestingSpeed = 12;
constexpr float kCatchingSpeed = 150;
constexpr float kTopSpeed = 6000;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.6f;
constexpr float kOvershootFriction = 32;
constexpr float kSpring = 13;
constexpr float kWheelEasing = 18;
constexpr float kVelocityMemory = 22;

/// `value` after it has closed in on `target` for a while.
float approach(float value, float target, float rate, float seconds) {
    // Splitting the time into shorter steps gives the same result, so the easing does not depend
    // on the frame rate. At rate 13, a tenth of a second leaves about 27% of the gap.
    return target + (value - target) * std::exp(-rate * seconds);
}

bool hasArrived(float value, float target) {
    return std::abs(value - target) < 0.5f;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, Node* container)
    : mViewSize(viewSize), mContainer(container ? container : Node::create()) {
    setPlacedByCorner(true);
    Node::setContentSize(mContainer->getContentSize());
    mContainer->setAnchorPoint(anchor::kBottomLeft);
    mContainer->setPosition({});
    addChild(mContainer);
    addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this] { setMotion(Motion::Gliding); },
        .wheel = [this](Vec2 location, float notches) { return turnWheel(location, notches); },
    });
}

bool ScrollView::isClippedAt(const Node& node, Vec2 worldPoint) {
    for (const Node* outer = node.getParent(); outer; outer = outer->getParent()) {
        const auto* view = dynamic_cast<const ScrollView*>(outer);
        if (view && !Rect({}, view->mViewSize).contains(view->convertToNodeSpace(worldPoint))) return true;
    }
    return false;
}

void ScrollView::setViewSize(Size size) {
    // The window clips what the view shows, whether or not the content moves.
    if (size != mViewSize) noteChange();
    mViewSize = size;
    jumpTo(getContentOffset());
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    mContainer->setContentSize(size);
}

void ScrollView::setContentOffset(Vec2 offset) {
    jumpTo(offset);
    mScrollCallback(this);
}

void ScrollView::setContentOffsetFreely(Vec2 offset) {
    place(offset);
    mScrollCallback(this);
}

void ScrollView::scrollIntoView(const Rect& area) {
    const Vec2 offset = getContentOffset();
    // An area already in sight leaves the offset alone. In a window 300 wide at offset 0, an area
    // from 350 to 450 gives min(0, -150) = -150, which just brings in its right edge. For an area
    // larger than the window the outer max and min win and show its left and top ends.
    setContentOffset({std::max(std::min(offset.x, mViewSize.width - area.maxX()), -area.minX()),
                      std::min(std::max(offset.y, -area.minY()), mViewSize.height - area.maxY())});
}

void ScrollView::onExit() {
    // The touch is lost with the stage, and the content may have been left beyond its end.
    mVelocity = 0;
    if (mMotion != Motion::Resting) setMotion(Motion::Gliding);
    Node::onExit();
}

void ScrollView::visit(DrawList& list, const Affine& parentWorld) {
    if (!isVisible()) return;
    list.pushClip(parentWorld * getTransform(), {{}, mViewSize});
    Node::visit(list, parentWorld);
    list.popClip();
}

Vec2 ScrollView::startOffset() const {
    return {0, mViewSize.height - mContainer->getHeight()};
}

void ScrollView::place(Vec2 offset) {
    mVelocity = 0;
    // A finger on the content keeps its motion. Resting would make the next touchMoved() measure
    // from touch.start again, and the content would leap.
    if (mMotion != Motion::Held && mMotion != Motion::Dragged) setMotion(Motion::Resting);
    mContainer->setPosition(offset);
    onViewChanged();
}

bool ScrollView::takesPoint(Vec2 worldPoint) const {
    return isShown() && Rect({}, mViewSize).contains(convertToNodeSpace(worldPoint)) && !isClippedAt(*this, worldPoint);
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!takesPoint(touch.location)) return false;
    mCaughtMoving = std::abs(mVelocity) > kCatchingSpeed;
    mVelocity = 0;
    mDraggedSinceUpdate = 0;
    setMotion(Motion::Held);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    const auto distanceFrom = [&](Vec2 point) {
        return along(convertToNodeSpace(touch.location) - convertToNodeSpace(point));
    };
    const bool starting = mMotion != Motion::Dragged;
    float step = distanceFrom(starting ? touch.start : touch.previous);
    if (starting && std::abs(step) <= kDragThreshold) return;
    // A refusal before the drag starts leaves the motion Held, so the next move is measured from
    // the start of the touch again.
    if (mMoveCheckCallback && !mMoveCheckCallback(this, step)) return;
    if (starting) {
        // The threshold is taken off so that the content does not leap as the drag starts: a first
        // step of 14 moves it by 4.
        step -= std::copysign(kDragThreshold, step);
        setMotion(Motion::Dragged);
    }

    // The finger pulls freely on an imagined sheet, of which the part beyond the ends is shown shortened.
    const float inside = clamped(getTravel());
    // With the end at 0 and the content shown 35 beyond it, the sheet stands at 35 / 0.35 = 100. A
    // step of 20 makes that 120, shown as 42.
    const float pulled = inside + (getTravel() - inside) / kOverdrag + step;
    const float end = clamped(pulled);
    mDraggedSinceUpdate += step;
    travelTo(mBounceable ? end + (pulled - end) * kOverdrag : end);
}

void ScrollView::touchEnded(const Touch& touch) {
    const bool tapped = mMotion == Motion::Held && !mCaughtMoving && takesPoint(touch.location);
    if (getTravel() != clamped(getTravel())) mVelocity = 0;
    setMotion(Motion::Gliding);
    // Comes after the change of motion, so that a handler which jumps is not overruled by Gliding.
    if (tapped) onTap(touch.location);
}

bool ScrollView::turnWheel(Vec2 location, float notches) {
    if (!takesPoint(location)) return false;
    if (mMotion == Motion::Held || mMotion == Motion::Dragged) return true;

    const float step = notches * (mDirection == Direction::Vertical ? -kWheelStep : kWheelStep);
    // Notches add up from the last target, not from where the content has got to: two steps of
    // -130 from -500 aim at -760, if the content is long enough.
    mWheelTarget = clamped((mMotion == Motion::Wheeling ? mWheelTarget : getTravel()) + step);
    mVelocity = 0;
    setMotion(Motion::Wheeling);
    return true;
}

void ScrollView::setMotion(Motion motion) {
    mMotion = motion;
    if (motion == Motion::Resting) {
        unschedule(&ScrollView::advance);
    } else {
        schedule(&ScrollView::advance);
    }
}

void ScrollView::advance(float seconds) {
    if (seconds <= 0) return;
    if (mMotion == Motion::Dragged) {
        const float speed = std::clamp(mDraggedSinceUpdate / seconds, -kTopSpeed, kTopSpeed);
        // A finger that stops adds no distance, so the speed fades and a release after a pause
        // hardly flings: a tenth of a second leaves about 11%.
        mVelocity = approach(mVelocity, speed, kVelocityMemory, seconds);
        mDraggedSinceUpdate = 0;
    } else if (mMotion == Motion::Gliding) {
        glide(seconds);
    } else if (mMotion == Motion::Wheeling) {
        followWheel(seconds);
    }
}

void ScrollView::glide(float seconds) {
    float travel = getTravel() + mVelocity * seconds;
    const float end = clamped(travel);
    if (travel == end) {
        mVelocity = approach(mVelocity, 0, kFriction, seconds);
    } else if (mBounceable) {
        mVelocity = approach(mVelocity, 0, kOvershootFriction, seconds);
        travel = approach(travel, end, kSpring, seconds);
    } else {
        mVelocity = 0;
        travel = end;
    }

    if (std::abs(mVelocity) < kRestingSpeed && hasArrived(travel, end)) {
        mVelocity = 0;
        travel = end;
        // Set before travelTo(), whose callbacks may start another motion.
        setMotion(Motion::Resting);
    }
    travelTo(travel);
}

void ScrollView::followWheel(float seconds) {
    float travel = approach(getTravel(), mWheelTarget, kWheelEasing, seconds);
    if (hasArrived(travel, mWheelTarget)) {
        travel = mWheelTarget;
        setMotion(Motion::Resting);
    }
    travelTo(travel);
}

void ScrollView::travelTo(float travel) {
    if (travel == getTravel()) return;
    if (mDirection == Direction::Vertical) {
        mContainer->setPositionY(travel);
    } else {
        mContainer->setPositionX(travel);
    }
    onViewChanged();
    mScrollCallback(this);
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    // Slack is negative where content can scroll: 1000 high in a window of 300 lets y run from
    // -700 to 0. A height of 200 gives a slack of 100 and pins y there, at the top, while a short
    // width pins x at 0.
    const Vec2 slack = mViewSize.at(1, 1) - mContainer->at(1, 1);
    return {std::clamp(offset.x, std::min(slack.x, 0.0f), 0.0f),
            std::clamp(offset.y, slack.y, std::max(slack.y, 0.0f))};
}
