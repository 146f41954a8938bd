/*
 * Moves a node by a chain of one-second steps, each drawn afresh from where the node stands
 * relative to home, so that rounding or outside shifts do not add up.
 */
#include "gui/Drift.h"

#include <cmath>

#include "core/Random.h"
#include "scene/Actions.h"
#include "scene/Node.h"

namespace {

float nextStep(float fromHome) {
    for (int draw = 0; draw < 10; ++draw) {
        const float step = Random::real(-15, 15);
        if (std::abs(fromHome + step) <= 20) return step;
    }
    // Reached when ten draws all fail, as they must from 50 away, where even -15 leaves 35; the
    // node then goes straight home.
    return -fromHome;
}

}  // namespace

void drift(Node* node, Vec2 home, DriftAxes axes) {
    if (!node) return;
    const Vec2 fromHome = node->getPosition() - home;
    const Vec2 step{axes == DriftAxes::Both ? nextStep(fromHome.x) : 0, nextStep(fromHome.y)};
    node->runAction(ambient(sequence(moveBy(1, step), call([home, axes](Node* self) { drift(self, home, axes); }))));
}
