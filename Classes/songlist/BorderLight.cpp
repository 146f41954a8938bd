/*
 * Makes four lights look like one by giving each edge its own sprite and starting each when the
 * light would reach it. All four repeat with the same period, the time of one full lap, so they
 * stay in step.
 */
#include "songlist/BorderLight.h"

#include <array>

#include "gui/Kit.h"
#include "scene/ClippingNode.h"

namespace {

struct Edge {
    Vec2 corner;
    Vec2 direction;
    float rotation;
    float length;
    /// From the start of the bottom edge.
    float distance;
};

std::array<Edge, 4> edgesOf(Size size) {
    const auto [w, h] = size;
    return {{{{0, 0}, {1, 0}, 0, w, 0},
             {{w, 0}, {0, 1}, -90, h, w},
             {{w, h}, {-1, 0}, 180, w, w + h},
             {{0, h}, {0, -1}, 90, h, 2 * w + h}}};
}

}  // namespace

Node* createRotating(Node* node, std::string_view stencilImage, std::string_view lightImage, float startDelay,
                     float speed, std::string_view clipperName, int firstEdge) {
    if (!node || speed <= 0) return nullptr;
    auto* clipper = ClippingNode::create(addSprite(nullptr, stencilImage, node->center()));
    clipper->setAlphaThreshold(0.05f);
    node->addChild(clipper, 100, clipperName);

    const auto edges = edgesOf(node->getContentSize());
    const float period = 2 * (node->getWidth() + node->getHeight()) / speed;
    // Wraps instead of clamping: -1 becomes 3 and 4 becomes 0.
    int turn = firstEdge < 0 ? 3 : firstEdge > 3 ? 0 : firstEdge;
    for (const Edge& edge : edges) {
        auto* light =
            addSprite(clipper, lightImage, edge.corner, {.anchor = anchor::kBottomRight, .rotation = edge.rotation});
        // The light also covers its own width, to clear the edge completely. On a 100 by 50 node
        // at speed 50 a lap takes 6 seconds; a light 20 wide runs 120 along the bottom in 2.4 and
        // waits 3.6.
        const float run = edge.length + light->getWidth();
        // Too fast for ambient decoration: it is drawn at every frame.
        const ActionPtr lap =
            loop(place(edge.corner), moveBy(run / speed, edge.direction * run), delay(period - run / speed));
        light->scheduleOnce("mSlash", startDelay + edges[turn++ % 4].distance / speed,
                            [light, lap] { light->runAction(lap); });
    }
    return clipper;
}
