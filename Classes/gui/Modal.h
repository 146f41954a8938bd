// Keeping touches from what lies beneath a dialog. The masks cover the window of a parent that lies at the origin.
#pragma once

#include "gui/Place.h"
#include "scene/Director.h"

/// The dimming mask behind the parent's other children, swallowing every touch that they leave.
Node* addModalMask(Node* parent, int opacity = 160);

/// A dark sheet of exactly the window's size that may hold a view of its own. It takes no touches.
Node* addScrim(Node* parent, int opacity, const Placing& how = {});

/// An invisible sheet that swallows every touch; it blocks whatever is drawn before its z-order.
Node* addTouchBlocker(Node* parent, int zOrder, std::string_view name = {});

/// Removes a child of the running scene, and tells whether there was one.
bool removeFromScene(std::string_view name);

/// The running scene's child of that name, if it is a T.
template <class T = Node>
T* findInScene(std::string_view name) {
    return runningScene() ? runningScene()->getChildByName<T>(name) : nullptr;
}
