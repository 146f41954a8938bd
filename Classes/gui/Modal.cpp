/*
 * Puts full-window sheets behind, into or over a view, and looks after named children of the
 * running scene.
 */
#include "gui/Modal.h"

#include "myad/DimmingMask.h"

Node* addModalMask(Node* parent, int opacity) {
    Node* mask = create_9scale_mask(parent, opacity);
    if (mask) mask->swallowTouches();
    return mask;
}

Node* addScrim(Node* parent, int opacity, const Placing& how) {
    Node* scrim = addNineSlice(parent, "mask9.png", {2, 2, 2, 2}, winSize(), winSize().center(), how);
    // Set after placing, so this argument wins over an opacity in `how`.
    scrim->setOpacity(opacity);
    return scrim;
}

Node* addTouchBlocker(Node* parent, int zOrder, std::string_view name) {
    Node* blocker = put(parent, Layer::create(), {}, {.name = name, .z = zOrder});
    blocker->swallowTouches();
    return blocker;
}

bool removeFromScene(std::string_view name) {
    // With no running scene the answer is false, as for an unknown name.
    return runningScene() && runningScene()->removeChildByName(name);
}
