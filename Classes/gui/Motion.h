// The movements that many screens share. Functions that take a node skip null.
#pragma once

#include <initializer_list>

#include "scene/Actions.h"

struct ScaleStep {
    float seconds;
    float scale;
};

struct FadeStep {
    float seconds;
    int opacity;
};

/// One after the other:  scaleThrough({{0.1f, 1.2f}, {0.1f, 0.8f}, {0.1f, 1}})
ActionPtr scaleThrough(std::initializer_list<ScaleStep> steps);
ActionPtr fadeThrough(std::initializer_list<FadeStep> steps);

// These never end.
/// To `first`, then to `second`, in `seconds` each.
ActionPtr pulse(float seconds, float first, float second = 1);
/// The same for the opacity.
ActionPtr glimmer(float seconds, int first, int second = 255);
/// By `offset` and back, in `seconds` each.
ActionPtr bob(float seconds, Vec2 offset);
/// Clockwise, or the other way round for negative degrees.
ActionPtr spin(float seconds, float degrees = 360);

/// Shrinks the node to nothing, waits, and takes it through `steps`.
void popIn(Node* node, std::initializer_list<ScaleStep> steps = {{0.1f, 1.1f}, {0.1f, 1}}, float wait = 0);
/// The livelier entrance of buttons: from nothing past `scale`, a little under it, and to it.
void bounceIn(Node* node, float wait = 0, float scale = 1);
/// Makes the node transparent, waits, and fades it in.
void reveal(Node* node, float seconds, float wait = 0);
/// Calls `function` after `seconds`, unless the node is removed or its actions are stopped first.
void runAfter(Node* node, float seconds, Callback<> function);
