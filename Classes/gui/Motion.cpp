/*
 * Composes the basic actions into sequences and endless loops, and starts the entrances on a node.
 * The entrances set their starting state at once and only then run the delayed action.
 */
#include "gui/Motion.h"

#include "scene/Node.h"

ActionPtr scaleThrough(std::initializer_list<ScaleStep> steps) {
    std::vector<ActionPtr> actions;
    for (const auto& [seconds, scale] : steps) actions.push_back(scaleTo(seconds, scale));
    return sequence(std::move(actions));
}

ActionPtr fadeThrough(std::initializer_list<FadeStep> steps) {
    std::vector<ActionPtr> actions;
    for (const auto& [seconds, opacity] : steps) actions.push_back(fadeTo(seconds, opacity));
    return sequence(std::move(actions));
}

ActionPtr pulse(float seconds, float first, float second) {
    return loop(scaleTo(seconds, first), scaleTo(seconds, second));
}

ActionPtr glimmer(float seconds, int first, int second) {
    return loop(fadeTo(seconds, first), fadeTo(seconds, second));
}

// The way back is the exact opposite of the way out, so the node does not creep away over many
// rounds.
ActionPtr bob(float seconds, Vec2 offset) {
    return loop(moveBy(seconds, offset), moveBy(seconds, -offset));
}

ActionPtr spin(float seconds, float degrees) {
    return repeatForever(rotateBy(seconds, degrees));
}

void popIn(Node* node, std::initializer_list<ScaleStep> steps, float wait) {
    if (!node) return;
    // Done now and not after the wait, or the node would show at full size until its turn. Its
    // former scale is lost: the last step decides the final one.
    node->setScale(0);
    node->runAction(sequence(delay(wait), scaleThrough(steps)));
}

void bounceIn(Node* node, float wait, float scale) {
    // The overshoot is a fixed amount and no factor: for a scale of 1 the steps are 1.2, 0.9 and
    // 1, for 0.5 they are 0.7, 0.4 and 0.5, in 0.4 seconds altogether.
    popIn(node, {{0.2f, scale + 0.2f}, {0.1f, scale - 0.1f}, {0.1f, scale}}, wait);
}

void reveal(Node* node, float seconds, float wait) {
    if (!node) return;
    node->setOpacity(0);
    node->runAction(sequence(delay(wait), fadeIn(seconds)));
}

void runAfter(Node* node, float seconds, Callback<> function) {
    // With a null node the function is not called at all.
    if (node) node->runAction(sequence(delay(seconds), call([function] { function(); })));
}
