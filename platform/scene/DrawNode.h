#pragma once

#include "scene/Node.h"

/// Plain shapes, mostly for stencils: edges are not smoothed.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// The polygon must be convex. The border reaches `borderWidth` to either side of its edges.
    void drawPolygon(const std::vector<Vec2>& corners, Color fill, float borderWidth = 0, Color border = {});
    void drawRect(const Rect& rect, Color fill);
    void clear() {
        noteChange();
        mShapes.clear();
    }

    void draw(DrawList& list, const Affine& world) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Color color;
    };

    std::vector<Shape> mShapes;
};
