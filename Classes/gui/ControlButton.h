// The control under the kit's button: a look for each state, one event, a release inside.
//  - It is anchored at its centre and takes the size of its normal look; both looks are centred on it.
//  - A press claims the touch only inside, while the control and its ancestors are shown and it is enabled.
//  - It is highlighted while the finger stays inside, and with the zoom on it grows a little meanwhile.
#pragma once

#include "scene/Node.h"

class ControlButton : public Node {
public:
    /// Null looks are skipped.
    static ControlButton* create(Node* normal, Node* highlighted) { return make<ControlButton>(normal, highlighted); }
    ControlButton(Node* normal, Node* highlighted);

    /// Takes the control.
    PROPERTY(Callback<void(Node*)>, TouchUpInside);
    PROPERTY(bool, ZoomOnTouchDown, true);
    READONLY(bool, Enabled, true);
    /// A disabled control lets touches through.
    void setEnabled(bool enabled);
    READONLY(bool, Highlighted, false);
    void setHighlighted(bool highlighted);

    Node* getNormalLook() const { return mNormalLook; }
    Node* getHighlightedLook() const { return mHighlightedLook; }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);

    RefPtr<Node> mNormalLook;
    RefPtr<Node> mHighlightedLook;
};
