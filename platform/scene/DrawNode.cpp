/*
 * Stores shapes in the order they are added and replays them as fans, so later ones cover earlier
 * ones.
 */
#include "scene/DrawNode.h"

#include "render/DrawList.h"

void DrawNode::drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth, Color border) {
    noteChange();
    mShapes.push_back({corners, fill});
    for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // Equal corners have no direction, and their distance of zero would be a divisor below.
        if (from == to) continue;
        // Each edge runs on past its ends to close the corners.
        const Vec2 along = (to - from) * (borderWidth / from.distance(to));
        const Vec2 across(-along.y, along.x);
        // For an edge from (0, 0) to (10, 0) and a width of 1, the quad spans (-1, -1) to (11, 1).
        mShapes.push_back(
            {{from - along - across, to + along - across, to + along + across, from - along + across}, border});
    }
}

void DrawNode::drawRect(const Rect& rect, Color fill) {
    drawPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                fill);
}

void DrawNode::draw(DrawList& list, const Affine& world) {
    for (const Shape& shape : mShapes) list.addFan(world, shape.corners, {.color = tinted(shape.color, getColor())});
}
