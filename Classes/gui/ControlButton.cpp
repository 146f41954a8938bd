/*
 * Turns a touch into highlight changes and, on a release inside, one callback. All three touch
 * handlers go through setHighlighted, which keeps the visible look and the zoom in step with the
 * state.
 */
#include "gui/ControlButton.h"

#include "scene/Actions.h"

namespace {
constexpr float kZoomSeconds = 0.05f;
constexpr float kZoomedScale = 1.1f;
// Lets a new zoom stop the one still running without touching other actions.
constexpr int kZoomTag = 0xc0;
}  // namespace

ControlButton::ControlButton(Node* normal, Node* highlighted) : mNormalLook(normal), mHighlightedLook(highlighted) {
    setAnchorPoint(anchor::kCenter);
    // Must come before the looks are placed, as center() depends on this size.
    if (mNormalLook) setContentSize(mNormalLook->getContentSize());
    for (Node* look : {mNormalLook.get(), mHighlightedLook.get()}) {
        if (!look) continue;
        look->setAnchorPoint(anchor::kCenter);
        look->setPosition(center());
        addChild(look);
    }
    // Hides the pressed look at the start; the state doesn't change, so no zoom runs.
    setHighlighted(false);
    addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return onTouchBegan(touch); },
        .moved = [this](const Touch& touch) { onTouchMoved(touch); },
        .ended = [this](const Touch& touch) { onTouchEnded(touch); },
        .cancelled = [this] { setHighlighted(false); },
    });
}

void ControlButton::setEnabled(bool enabled) {
    mEnabled = enabled;
    // Ends a press in progress visibly; onTouchEnded then sends no event.
    if (!enabled) setHighlighted(false);
}

void ControlButton::setHighlighted(bool highlighted) {
    const bool changed = highlighted != mHighlighted;
    mHighlighted = highlighted;
    // A control without a pressed look keeps showing its normal one.
    if (mHighlightedLook) mHighlightedLook->setVisible(highlighted);
    if (mNormalLook) mNormalLook->setVisible(!highlighted || !mHighlightedLook);
    // Moves call this repeatedly, so only a real change may restart the zoom.
    if (!changed || !mZoomOnTouchDown) return;
    stopActionByTag(kZoomTag);
    runAction(scaleTo(kZoomSeconds, highlighted ? kZoomedScale : 1), kZoomTag);
}

bool ControlButton::onTouchBegan(const Touch& touch) {
    if (!isShown() || !mEnabled || !containsWorldPoint(touch.location)) return false;
    setHighlighted(true);
    return true;
}

void ControlButton::onTouchMoved(const Touch& touch) {
    setHighlighted(mEnabled && containsWorldPoint(touch.location));
}

void ControlButton::onTouchEnded(const Touch& touch) {
    // The state is reset first, so the callback, which may remove the control, comes last.
    setHighlighted(false);
    if (mEnabled && containsWorldPoint(touch.location)) mTouchUpInside(this);
}
