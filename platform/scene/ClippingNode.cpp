/*
 * Clips by wrapping the normal visit of a node in a push and a pop on the draw list.
 */
#include "scene/ClippingNode.h"

#include "render/DrawList.h"

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = make<ClippingNode>();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil != mStencil) noteChange();
    mStencil = stencil;
}

void ClippingNode::visit(DrawList& list, const Affine& parentWorld) {
    // Leaving before the push keeps pushes and pops paired.
    if (!isVisible() || getChildren().empty()) return;
    list.pushShape(mAlphaThreshold);
    // Not being a child, the stencil must be given this node's transform here. Its drawing has to
    // come between pushShape and useShape.
    if (mStencil) mStencil->visit(list, parentWorld * getTransform());
    list.useShape(mInverted);
    Node::visit(list, parentWorld);
    list.popClip();
}

RectClip* RectClip::create(Size size) {
    auto* node = make<RectClip>();
    node->setContentSize(size);
    return node;
}

void RectClip::visit(DrawList& list, const Affine& parentWorld) {
    if (!mClippingEnabled) return Node::visit(list, parentWorld);
    const Affine world = parentWorld * getTransform();
    const Rect area({}, getContentSize());
    if (!isVisible() || !list.isInView(world, area)) return;
    list.pushClip(world, area);
    // Takes the parent's transform, not `world`, which already includes this node's own.
    Node::visit(list, parentWorld);
    list.popClip();
}
