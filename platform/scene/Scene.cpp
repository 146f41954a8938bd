/*
 * Sizes a layer to the window once, when it is constructed.
 */
#include "scene/Scene.h"

#include "scene/Director.h"

Layer::Layer() {
    Node::setContentSize(winSize());
    setAnchorPoint(anchor::kCenter);
    setPlacedByCorner(true);
}
