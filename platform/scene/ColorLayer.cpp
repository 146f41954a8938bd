/*
 * Draws one quad over the layer's whole content size, in the node's current colour.
 */
#include "scene/ColorLayer.h"

#include "render/DrawList.h"
#include "scene/Director.h"

ColorLayer* ColorLayer::create(Color color) {
    // The window's size is read once, at creation.
    return create(color, winSize());
}

ColorLayer* ColorLayer::create(Color color, Size size) {
    auto* layer = make<ColorLayer>();
    layer->setColor(color);
    layer->setOpacity(color.a);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(DrawList& list, const Affine& world) {
    list.addQuad(world, Rect({}, getContentSize()), {.color = getColor()});
}
