// Actions compose in a line:  panel->runAction(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.07f, 1.0f)));
//  - An action starts, from the node's state of that moment, on the first update after it was run.
//  - Moves that overlap add up, and respect a position set meanwhile.
//  - Null parts of a sequence or a spawn are left out.
#pragma once

#include <vector>

#include "core/Callback.h"
#include "core/Geometry.h"
#include "scene/Action.h"

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, float scaleX, float scaleY);
ActionPtr scaleBy(float duration, float factor);
/// The shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
ActionPtr fadeTo(float duration, int opacity);
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr tintTo(float duration, Color tint);
ActionPtr blink(float duration, int times);
ActionPtr delay(float duration);
/// Calls `apply` with the progress, from 0 to exactly 1.
ActionPtr tween(float duration, Callback<void(Node&, float progress)> apply);

/// The function takes nothing or the node.
ActionPtr call(Callback<void(Node*)> function);
ActionPtr place(Vec2 position);
ActionPtr showSelf();
ActionPtr hideSelf();
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr spawn(std::vector<ActionPtr> parts);
template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
    return sequence(std::vector<ActionPtr>{first, more...});
}
template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
    return spawn(std::vector<ActionPtr>{first, more...});
}
ActionPtr repeat(ActionPtr action, int times);
/// An action that takes no time runs once an update.
ActionPtr repeatForever(ActionPtr action);
/// Repeats the sequence of `steps` for ever.
template <class... Steps>
ActionPtr loop(Steps... steps) {
    return repeatForever(sequence(steps...));
}

/// Marks decoration that moves by itself (see Node.h): `button->runAction(ambient(loop(...)))`.
ActionPtr ambient(ActionPtr action);

ActionPtr easeIn(ActionPtr action, float rate = 2);
ActionPtr easeOut(ActionPtr action, float rate = 2);
ActionPtr easeInOut(ActionPtr action, float rate = 2);
