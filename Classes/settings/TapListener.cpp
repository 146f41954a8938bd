/*
 * Turns raw touches into taps: the first handler decides whether a touch counts, the second marks
 * it once it strays, and the last reports it if it is unmarked.
 */
#include "settings/TapListener.h"

#include <cmath>
#include <memory>

#include "scene/ScrollView.h"

void addTapListener(Node* node, TapRules rules, Callback<> onTap) {
    // Shared through a pointer because each handler keeps its own copy of what it captures.
    const auto hasStrayed = std::make_shared<bool>();
    const auto began = [=](const Touch& touch) {
        *hasStrayed = false;
        return node->isShown() && node->containsWorldPoint(touch.location) &&
               !ScrollView::isClippedAt(*node, touch.location);
    };
    // Measured in the window, because a list carries the node along with the finger.
    const auto moved = [=](const Touch& touch) {
        // With a slack of 20, a move from 300 to 321 is a drag; the default, infinity, is never
        // exceeded.
        const bool isDrag = std::abs(touch.location.y - touch.start.y) > rules.slack;
        if (isDrag || !node->containsWorldPoint(touch.location)) *hasStrayed = true;
    };
    const auto ended = [=](const Touch& touch) {
        if (!*hasStrayed && node->containsWorldPoint(touch.location)) onTap();
    };
    node->addTouchListener({.swallow = rules.swallow, .began = began, .moved = moved, .ended = ended});
}
