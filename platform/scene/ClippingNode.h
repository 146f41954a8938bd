// Both kinds nest, in each other too, and clip only what is drawn: touches are not affected.
#pragma once

#include "scene/Node.h"

/// Shows its children only where its stencil, a node placed like a child but never seen, draws.
/// The stencil is not on stage: it can be moved, but runs no actions.
class ClippingNode : public Node {
public:
    /// Without a stencil nothing shows.
    static ClippingNode* create(Node* stencil = nullptr);

    Node* getStencil() const { return mStencil; }
    void setStencil(Node* stencil);
    /// Only the stencil's pixels with more alpha than this (0 to 1) count; at 1, all that it covers counts.
    SHOWN_PROPERTY(float, AlphaThreshold, 1);
    /// Shows the children everywhere else instead.
    SHOWN_PROPERTY(bool, Inverted, false);

    void visit(DrawList& list, const Affine& parentWorld) override;

private:
    RefPtr<Node> mStencil;
};

/// Shows itself and its children only inside its content size. It costs nothing while it is upright.
class RectClip : public Node {
public:
    static RectClip* create(Size size);

    SHOWN_PROPERTY(bool, ClippingEnabled, true);

    void visit(DrawList& list, const Affine& parentWorld) override;
};
