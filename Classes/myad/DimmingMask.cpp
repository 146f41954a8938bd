/*
 * Stretches a nine-slice picture a little past the window and centres it, at z -1 so that it lies
 * behind children at 0 and above.
 */
#include "myad/DimmingMask.h"

#include "scene/Director.h"
#include "scene/NineSlice.h"

Node* create_9scale_mask(Node* parent, int opacity) {
    const Size window = winSize();
    Node* mask = NineSlice::create("mask9.png", {2, 2, 2, 2});
    if (!mask) mask = Node::create();
    mask->setAnchorPoint({0.5f, 0.5f});
    // Leaves 3 units to spare at the left and right and 5 at the top and bottom.
    mask->setContentSize({window.width + 6, window.height + 10});
    mask->setPosition(window.center());
    mask->setOpacity(opacity);
    if (parent) parent->addChild(mask, -1);
    return mask;
}
