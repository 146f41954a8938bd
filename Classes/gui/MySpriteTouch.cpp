/*
 * Follows one touch from press to click. onTouchBegan() claims it and shows the press; a move may
 * cancel it; the release undoes the effect and schedules or makes the call. mRestoring is true
 * from the claim until the effect is undone and keeps a second press out, while mTouchCancelled
 * makes the rest of a cancelled touch count for nothing.
 */
#include "gui/MySprite.h"

#include <cmath>

#include "scene/Actions.h"
#include "scene/ScrollView.h"

namespace {
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.01f;
constexpr float kPressedScale = 0.95f;
constexpr float kLongestClickDrag = 10;
}  // namespace

void MySprite::initListener() {
    if (mListener) return;
    mListener = addTouchListener({
        .swallow = mSwallowsTouches,
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this] { abandonPress(); },
    });
}

bool MySprite::onTouchBegan(const Touch& touch) {
    const bool isSpent = mIsOnlyOnceClick && mCallbackActiveTimes >= 1;
    const bool isUnderHidden = getParent() && !getParent()->isShown();
    // Refusing the touch leaves it to whatever lies beneath.
    if (isUnderHidden || !mEnabled || !mCallback || isSpent || mRestoring) return false;
    if (!isInTouchArea(touch.location) || ScrollView::isClippedAt(*this, touch.location)) return false;

    mTouchDownLocation = touch.location;
    mTouchCancelled = false;
    mRestoring = true;
    // Before the press, which keeps whatever scale the callback gives.
    mTouchOnCallback(touch.location);
    showPress();
    if (mFiresOnTouchDown) scheduleOnce(&MySprite::activate, kPressSeconds);
    return true;
}

void MySprite::onTouchMoved(const Touch& touch) {
    if (mTouchCancelled) return;
    // Cancelled for good: sliding back into the area does not revive the click.
    if (!isInTouchArea(touch.location)) return cancelClick();
    // A swallowing button ignores how far the finger drags, as long as it stays inside.
    if (mSwallowsTouches) return;

    // A list carries the button along with the finger, so the start is converted now and not at the press.
    const Vec2 drag = convertToNodeSpace(touch.location) - convertToNodeSpace(mTouchDownLocation);
    // Measured in the button's own units: a drag of 10 along the axis is still a click, 11 is
    // none.
    if (std::abs(mIsSwallowVertical ? drag.y : drag.x) > kLongestClickDrag) cancelClick();
}

void MySprite::onTouchEnded(const Touch& touch) {
    if (mTouchCancelled) return;
    restoreOrigin();
    if (mFiresOnTouchDown || !isInTouchArea(touch.location)) return;

    // Counted at the release and not in activate(), so a once-only button refuses a second touch
    // that falls into the delay before the call.
    ++mCallbackActiveTimes;
    if (mClickEffect == EClickEffect::Grey) {
        activate();
    } else {
        scheduleOnce(&MySprite::activate, kReleaseSeconds);
    }
}

// Undoes the press at once, with neither action nor timer, because onExit() calls this just before
// it drops both.
void MySprite::abandonPress() {
    stopAllActions();
    if (mClickEffect == EClickEffect::Grey) setColor(Color::White);
    if (shrinks()) setScale(mRestingScale.x, mRestingScale.y);
    mTouchCancelled = true;
    mRestoring = false;
}

void MySprite::cancelClick() {
    mTouchCancelled = true;
    // The finger is still down, but the button already returns to rest; moves and the release that
    // follow are ignored.
    restoreOrigin();
}

void MySprite::showPress() {
    if (mClickEffect == EClickEffect::Grey) setColor(Color::Grey);
    if (!shrinks()) return;
    // Read before the actions are stopped and the scale is changed; both ways of undoing the press
    // return to this value. A button at rest at 1 is pressed to 0.95.
    mRestingScale = {getScaleX(), getScaleY()};
    stopAllActions();
    setScale(1);
    runAction(scaleTo(kPressSeconds, mRestingScale.x * kPressedScale, mRestingScale.y * kPressedScale));
}

void MySprite::restoreOrigin() {
    if (shrinks()) {
        stopAllActions();
        runAction(scaleTo(kReleaseSeconds, mRestingScale.x, mRestingScale.y));
        // A timer, because an owner that stops the button's actions must not leave it pressed for good.
        scheduleOnce(&MySprite::onRestoreEnd, kReleaseSeconds);
        return;
    }
    if (mClickEffect == EClickEffect::Grey) setColor(Color::White);
    onRestoreEnd();
}

void MySprite::activate() {
    // Asked again, because the button may have been disabled or hidden since the release.
    if (mEnabled) mCallback(this);
}

bool MySprite::isInTouchArea(Vec2 worldPoint) const {
    // The point is converted into the button's space, so the area moves and scales with it. An
    // area of 200 by 100 on a picture of 100 by 50 reaches from -50 to 150 across and from -25 to
    // 75 upwards.
    return Rect::around(center(), mTouchAreaSize).contains(convertToNodeSpace(worldPoint));
}

bool MySprite::shrinks() const {
    return mClickEffect == EClickEffect::Shrink || mClickEffect == EClickEffect::ShrinkAlternate;
}
