#pragma once

#include "scene/Node.h"

/// A node of the window's size, placed by its bottom left corner and scaled about its centre.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// The root of what is on stage (see Director::replaceScene).
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};
