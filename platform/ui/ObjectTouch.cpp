/*
 * Turns touches into clicks on an object. Adding a click listener also registers one touch
 * listener, whose callbacks keep a pressed flag from the start of a touch to its end. A click goes
 * out only when that flag is still set and the end of the touch hits the object too. Inside a
 * scroll view travelling too far ends the press; elsewhere the position alone decides.
 */
#include "ui/Object.h"

#include "scene/Director.h"
#include "scene/ScrollView.h"

namespace ui {
namespace {

/// Inside a scroll view a touch that travels further than this is a drag, not a click.
constexpr float kClickSlack = 10;

template <class T, class Test>
bool anyAround(const Node* node, Test test) {
    for (; node; node = node->getParent()) {
        if (const auto* outer = dynamic_cast<const T*>(node); outer && test(*outer)) return true;
    }
    return false;
}

}  // namespace

void Object::addClickListener(Callback<void(const Click&)> listener) {
    mClickListeners.push_back(std::move(listener));
    listenToTouches();
}

void Object::listenToTouches() {
    if (mTouchListener) return;
    mTouchListener = addTouchListener({
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this] { mPressed = false; },
        .wheel = [this](Vec2 location, float) { return mOpaque.value_or(false) && takesPoint(location); },
    });
}

// The walk up the parents begins at the object itself, so one untouchable object shuts off its
// whole subtree.
bool Object::takesPoint(Vec2 worldPoint) const {
    return isShown() && containsWorldPoint(worldPoint) && !ScrollView::isClippedAt(*this, worldPoint) &&
           !anyAround<Object>(this, [](const Object& object) { return !object.mTouchable; });
}

bool Object::touchBegan(const Touch& touch) {
    // An opaque object without click listeners still claims the touch, which keeps it from what
    // lies behind.
    mPressed = (mOpaque.value_or(false) || !mClickListeners.empty()) && takesPoint(touch.location);
    mInScrollView = anyAround<ScrollView>(this, [](const ScrollView&) { return true; });
    // Set afresh at each touch because the object may have moved to another parent. Unswallowed,
    // the touch can also reach the scroll view.
    mTouchListener->touch.swallow = !mInScrollView;
    return mPressed;
}

void Object::touchMoved(const Touch& touch) {
    if (!mInScrollView) {
        // Sliding off the object clears the press and sliding back restores it.
        mPressed = takesPoint(touch.location);
    } else if (touch.location.distance(touch.start) > kClickSlack) {
        // Nothing sets the flag again before the next touch, so returning to the start does not
        // revive the click.
        mPressed = false;
    }
}

void Object::touchEnded(const Touch& touch) {
    if (!std::exchange(mPressed, false) || !takesPoint(touch.location)) return;
    // The y axis is flipped: in a window 1280 high, a touch at y 1000 is reported as 280.
    const Click click{this, {touch.location.x, winSize().height - touch.location.y}};
    // Iterates over a copy, since a listener that adds another one could reallocate the member
    // vector during the loop.
    for (const auto& listener : std::vector(mClickListeners)) listener(click);
}

}  // namespace ui
