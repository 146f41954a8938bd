/*
 * Builds the ready-made actions out of two classes: Tween, which changes a node gradually, and
 * Call, which runs a function once. ActionRun::update drives both: start() at the first update,
 * advance() while time is left, then finish(), which brings a tween to progress 1. What a tween
 * starts from is read in start(), not when the action is made, so a repeated run sets out from
 * wherever the node is then.
 */
#include "scene/Actions.h"

#include <cmath>

#include "scene/Node.h"

namespace {

/// Reads a State from the node at the start, then applies the progress to both.
template <class Read, class Apply>
class Tween : public Action {
public:
    Tween(float duration, Read read, Apply apply) : Action(duration), mRead(read), mApply(apply) {}

    void start(ActionRun& run) override { mState = mRead(run.node()); }
    void advance(ActionRun& run, double time) override {
        mApply(run.node(), mState, getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1.0f);
    }
    void finish(ActionRun& run) override { mApply(run.node(), mState, 1.0f); }

private:
    Read mRead;
    Apply mApply;
    // Held by the action, not by the run, so two runs at once would overwrite each other's. It
    // reaches mApply as an lvalue, which lets move() update its path.
    std::invoke_result_t<Read, Node&> mState{};
};

template <class Read, class Apply>
ActionPtr makeTween(float duration, Read read, Apply apply) {
    return makeRef<Tween<Read, Apply>>(duration, read, apply);
}

class Call : public Action {
public:
    // With no duration, the function is called in the run's first update.
    explicit Call(Callback<void(Node*)> function) : Action(0), mFunction(std::move(function)) {}
    void finish(ActionRun& run) override { mFunction(&run.node()); }

private:
    Callback<void(Node*)> mFunction;
};

// Exact at both ends.
template <class T>
T mix(T from, T to, float progress) {
    return from * (1 - progress) + to * progress;
}

// Rounds to the nearest whole value: halfway from 0 to 255 is 127.5, which gives 128.
int mixChannel(int from, int to, float progress) {
    return static_cast<int>(std::lround(mix<float>(from, to, progress)));
}

// Lets several moves of one node add up. `last` is where this move put the node; any difference
// found at the next step came from elsewhere and shifts both ends of the path. In a move from 0 to
// 100 that stands at 50, a push to 60 makes the path 10 to 110, so progress 0.75 gives 85. For the
// same reason moveTo() ends away from its target by as much as others moved the node.
template <class Destination>
ActionPtr move(float duration, Destination destinationFrom) {
    struct Path {
        Vec2 from, to, last;
    };
    return makeTween(
        duration,
        [destinationFrom](Node& node) {
            const Vec2 from = node.getPosition();
            return Path{from, destinationFrom(from), from};
        },
        [](Node& node, Path& path, float progress) {
            const Vec2 movedByOthers = node.getPosition() - path.last;
            path.from += movedByOthers;
            path.to += movedByOthers;
            // The last step takes the end itself, as the sum could miss it by a rounding error.
            path.last = progress == 1 ? path.to : path.from + (path.to - path.from) * progress;
            node.setPosition(path.last);
        });
}

Vec2 scaleOf(Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void applyScale(Node& node, Vec2 scale) {
    node.setScale(scale.x, scale.y);
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return move(duration, [position](Vec2) { return position; });
}

ActionPtr moveBy(float duration, Vec2 offset) {
    return move(duration, [offset](Vec2 from) { return from + offset; });
}

ActionPtr scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

ActionPtr scaleTo(float duration, float scaleX, float scaleY) {
    return makeTween(duration, scaleOf, [to = Vec2(scaleX, scaleY)](Node& node, Vec2 from, float progress) {
        applyScale(node, mix(from, to, progress));
    });
}

// Multiplies the scale found at the start: with factor 2, a node at scale 2 is at 3 halfway and at
// 4 in the end.
ActionPtr scaleBy(float duration, float factor) {
    return makeTween(duration, scaleOf, [factor](Node& node, Vec2 from, float progress) {
        applyScale(node, from * mix(1.0f, factor, progress));
    });
}

ActionPtr rotateTo(float duration, float degrees) {
    // Restates the starting angle so that it lies within 180 degrees of the target, and the node
    // turns the shorter way: from 350 to 10 it starts at -10 and turns by 20, not back by 340.
    return makeTween(
        duration, [degrees](Node& node) { return degrees - std::remainder(degrees - node.getRotation(), 360.0f); },
        [degrees](Node& node, float from, float progress) { node.setRotation(mix(from, degrees, progress)); });
}

// Unlike rotateTo(), takes the angle as given, so 720 makes two full turns.
ActionPtr rotateBy(float duration, float degrees) {
    return makeTween(
        duration, [](Node& node) { return node.getRotation(); },
        [degrees](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

ActionPtr fadeTo(float duration, int opacity) {
    return makeTween(
        duration, [](Node& node) { return node.getOpacity(); },
        [opacity](Node& node, int from, float progress) { node.setOpacity(mixChannel(from, opacity, progress)); });
}

ActionPtr fadeIn(float duration) {
    return fadeTo(duration, 255);
}

ActionPtr fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionPtr tintTo(float duration, Color tint) {
    return makeTween(
        duration, [](Node& node) { return node.getColor(); },
        [tint](Node& node, Color from, float progress) {
            node.setColor({mixChannel(from.r, tint.r, progress), mixChannel(from.g, tint.g, progress),
                           mixChannel(from.b, tint.b, progress)});
        });
}

ActionPtr blink(float duration, int times) {
    return makeTween(
        duration, [](Node& node) { return node.isVisible(); },
        [times](Node& node, bool wasVisible, float progress) {
            node.setVisible(progress == 1 ? wasVisible : std::fmod(progress * times, 1.0f) > 0.5f);
        });
}

// The base class does nothing in its hooks, so only the duration counts.
ActionPtr delay(float duration) {
    return makeRef<Action>(duration);
}

ActionPtr tween(float duration, Callback<void(Node&, float)> apply) {
    // Nothing is read from the node; the 0 merely gives Tween a state to hold.
    return makeTween(
        duration, [](Node&) { return 0; }, [apply](Node& node, int, float progress) { apply(node, progress); });
}

ActionPtr call(Callback<void(Node*)> function) {
    return makeRef<Call>(std::move(function));
}

// The position is set when the action runs, not when it is made, as with the calls below.
ActionPtr place(Vec2 position) {
    return call([position](Node* node) { node->setPosition(position); });
}

ActionPtr showSelf() {
    return call([](Node* node) { node->setVisible(true); });
}

ActionPtr hideSelf() {
    return call([](Node* node) { node->setVisible(false); });
}

ActionPtr removeSelf() {
    // ActionRun::update holds references to the node and the action, so both last until the update
    // ends even if the parent held the node's last other one.
    return call([](Node* node) { node->removeFromParent(); });
}
