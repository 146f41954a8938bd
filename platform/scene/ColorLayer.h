#pragma once

#include "scene/Scene.h"

/// A rectangle of the node's colour and opacity, placed by its bottom left corner.
class ColorLayer : public Layer {
public:
    /// Of the window's size. The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

    void draw(DrawList& list, const Affine& world) override;
};
