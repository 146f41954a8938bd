// The kit's modal layer: it dims the window, pops its panel in and keeps every touch while it is visible, inside its
// panel or not. The children of the panel still hear first.
//  - show() puts it on a parent, the running scene when none is given, at z-order 500. hide() takes it off: after the
//    hide action, at the next action step, or at once without a panel. A second hide() does nothing.
//  - The panel is a nine-slice centred in the window; setPosition() moves the panel, not the layer.
#pragma once

#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"

class vkrUIDialog : public ColorLayer {
public:
    static constexpr Color kDimColor{0, 0, 0, 170};
    static constexpr int kZOrder = 500;

    /// A panel of `image`, or an empty one without a name, over the window in `colour`.
    bool initWithBackground(const std::string& image, Color colour = kDimColor);
    void setBackgroundSize(float width, float height);
    NineSlice* getBackground() const { return mBackground; }
    /// Of the next show().
    void setBgColor(Color colour) { mDimColor = colour; }

    using ColorLayer::setPosition;
    void setPosition(Vec2 position) override;
    /// The panel's position, or the layer's without a panel.
    Vec2 getPosition() const;

    /// On the parent of this show(), again after a hide().
    virtual void show(Node* parent = nullptr);
    virtual void hide();
    /// Run on the panel in place of the pop-in.
    PROPERTY(ActionPtr, ShowAct);
    /// Run on the panel before the dialog leaves.
    PROPERTY(ActionPtr, HideAct);
    virtual void onHideActionEnd();

    void onEnter() override;
    void onExit() override;
    /// Claims every touch while the dialog is visible.
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}

protected:
    RefPtr<NineSlice> mBackground;

private:
    ActionPtr popIn() const;

    Color mDimColor = kDimColor;
    /// The pop-in, unless a show action is set.
    bool mUsesDefaultAnimation = true;
    bool mRemovesWithCleanup = false;
    float mBaseScale = 1;
    /// How far the pop-in overshoots.
    float mPopScale = 0.05f;
    bool mHiding = false;
};
