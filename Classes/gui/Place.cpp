/*
 * Applies one set of placing options to nodes of many kinds, and scales or lines up nodes that
 * exist already. The add functions create a node and pass it on to put(); buttons take a turn
 * through putButton() for their touch settings. The scaling helpers and centerRow() skip null and
 * empty nodes.
 */
#include "gui/Place.h"

#include <algorithm>

#include "gui/Sprites.h"

namespace {

bool hasArea(const Node* node) {
    // Guards the divisions below against a width or height of zero.
    return node && node->getWidth() > 0 && node->getHeight() > 0;
}

MySprite* putButton(Node* parent, MySprite* button, Vec2 position, const ButtonPlacing& how) {
    button->setIsOnlyOnceClick(how.once);
    button->setIsSwallowTouch(how.swallow);
    // Relative to the content size, so this must follow whatever sets that size.
    button->setTouchAreaSizeScale(how.touchScale);
    return put(parent, button, position, detail::placingOf(how));
}

}  // namespace

// Only options that were given are applied; otherwise the node keeps what its creation set, such
// as its name.
void detail::put(Node* parent, Node& node, Vec2 position, const Placing& how) {
    node.setPosition(position);
    if (!how.name.empty()) node.setName(how.name);
    if (how.opacity) node.setOpacity(*how.opacity);
    if (how.rotation) node.setRotation(*how.rotation);
    if (how.scale) node.setScale(*how.scale);
    if (how.tag) node.setTag(*how.tag);
    if (how.tint != Color::White) node.setColor(how.tint);
    // On a MySprite this disables it as well.
    if (!how.visible) node.setVisible(false);
    // Added last, so the node is fully set up before it can enter the stage. Without a parent it
    // is only configured.
    if (parent) parent->addChild(&node, how.z);
}

Node* addNode(Node* parent, Vec2 position, const Placing& how) {
    return put(parent, Node::create(), position, how);
}

Sprite* addSprite(Node* parent, std::string_view picture, Vec2 position, const Placing& how) {
    return put(parent, vkr_CreateSprite(picture), position, how);
}

Sprite* addCentered(Node* parent, std::string_view picture, const Placing& how) {
    return addSprite(parent, picture, parent ? parent->center() : Vec2(), how);
}

NineSlice* addNineSlice(Node* parent, std::string_view picture, const Rect& capInsets, Size size, Vec2 position,
                        const Placing& how) {
    NineSlice* panel = vkr_CreateScale9Sprite(picture, size);
    panel->setCapInsets(capInsets);
    // A default that put() replaces when `how` has a name.
    panel->setName(picture);
    return put(parent, panel, position, how);
}

MySprite* addButton(Node* parent, std::string_view picture, Vec2 position, ClickCallback onClick,
                    const ButtonPlacing& how) {
    // The callback is copied and not moved, since the empty button below needs it when there is no
    // picture.
    MySprite* button = vkr_CreateMySprite(std::string(picture), onClick, how.effect);
    return putButton(parent, button ? button : MySprite::createEmpty({}, onClick, how.effect), position, how);
}

MySprite* addTouchArea(Node* parent, Size size, Vec2 position, ClickCallback onClick, const ButtonPlacing& how) {
    return putButton(parent, MySprite::createEmpty(size, std::move(onClick), how.effect), position, how);
}

void scaleToWidth(Node* node, float width) {
    if (hasArea(node)) node->setScale(width / node->getWidth());
}

void scaleToFit(Node* node, Size size) {
    // The smaller ratio wins: a node of 200 by 100 put into 100 by 80 gets min(0.5, 0.8) = 0.5 and
    // shows as 100 by 50. The scale it had is replaced, not multiplied.
    if (hasArea(node)) node->setScale(std::min(size.width / node->getWidth(), size.height / node->getHeight()));
}

void stretchTo(Node* node, Size size) {
    // The same node gets 0.5 by 0.8 here: it fills the size and loses its proportions.
    if (hasArea(node)) node->setScale(size.width / node->getWidth(), size.height / node->getHeight());
}

void centerRow(std::initializer_list<Node*> nodes, Vec2 center, float gap) {
    // Each node adds its width and one gap, so starting at minus one gap leaves gaps only between
    // nodes. Widths of 40 and 60 with a gap of 10 make 110; around x = 200 the row starts at 145,
    // and the second node at 195.
    float width = -gap;
    for (const Node* node : nodes) {
        if (hasArea(node)) width += node->getBoundingBox().size.width + gap;
    }
    float left = center.x - width / 2;
    for (Node* node : nodes) {
        if (!hasArea(node)) continue;
        const Rect box = node->getBoundingBox();
        // Shifts the node by the distance its box has to travel, so its anchor and scale need no
        // separate handling.
        node->setPosition(node->getPosition() + Vec2(left - box.minX(), center.y - box.center().y));
        left += box.size.width + gap;
    }
}
