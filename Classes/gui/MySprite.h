// The button of the whole game: a sprite that answers a touch with a press effect and calls back when the finger is
// lifted inside its touch area. It plays no sound.
//  - It claims no touch while it is disabled, has no callback, lies under a hidden ancestor or is scrolled away.
//  - setVisible() also enables or disables it, and setContentSize() resets its touch area.
//  - In a scrolling list, turn swallowing off: a drag then reaches the list and is no click.
//  - The shrinking effect stops the button's own actions.
#pragma once

#include <string>

#include "scene/Sprite.h"

/// Effects 0 to 3.
enum class EClickEffect { None, Grey, Shrink, ShrinkAlternate };

/// Takes nothing or the button.
using ClickCallback = Callback<void(Node*)>;

class MySprite : public Sprite {
public:
    // These two give null when there is no such picture.
    static MySprite* create(const std::string& file, ClickCallback callback, EClickEffect effect);
    static MySprite* createWithSpriteFrameName(const std::string& name, ClickCallback callback, EClickEffect effect);
    /// An invisible touch area.
    static MySprite* createEmpty(Size size, ClickCallback callback, EClickEffect effect = EClickEffect::None);

    bool initWithFile(const std::string& file);
    bool initFrameName(const std::string& name);
    bool initWithCallback(ClickCallback callback);
    /// Entering the stage does this too; a second call does nothing.
    void initListener();

    void onEnter() override;
    void onExit() override;
    void setVisible(bool visible) override;
    void setContentSize(Size size) override;
    /// A picture of the same size keeps the touch area.
    void setSpriteFrame(SpriteFrame* frame) override;

    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    void setCallback(ClickCallback callback) { mCallback = std::move(callback); }
    /// Hears every accepted touch, with its place in the world.
    void setTouchOnCallback(Callback<void(Vec2)> callback) { mTouchOnCallback = std::move(callback); }
    /// Clicks shortly after the press in place of at the release.
    void setCalledBegin() { mFiresOnTouchDown = true; }
    void setIsSwallowTouch(bool swallow);

    PROPERTY(EClickEffect, ClickEffect, EClickEffect::None);
    /// Centred on the picture.
    PROPERTY(Size, TouchAreaSize);
    void setTouchAreaSizeScale(float factor) { setTouchAreaSizeScale(factor, factor); }
    void setTouchAreaSizeScale(float x, float y) { mTouchAreaSize = {getWidth() * x, getHeight() * y}; }
    /// The axis along which a drag cancels the click of a button that does not swallow.
    PROPERTY(bool, IsSwallowVertical, true);
    PROPERTY(bool, IsOnlyOnceClick, false);
    /// Completed clicks.
    PROPERTY(int, CallbackActiveTimes, 0);
    /// In the parent's space, unscaled.
    Rect rect() const;

    // Kept for the owner; the button reads none of them.
    PROPERTY(bool, IsClickFinished, false);
    PROPERTY(std::string, State);
    PROPERTY(bool, AudioShowForcily, false);
    PROPERTY(bool, AudioHideForcily, false);
    void selected() { mSelected = true; }
    void unselected() { mSelected = false; }
    bool isSelected() const { return mSelected; }

private:
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    void abandonPress();
    void cancelClick();
    void showPress();
    void restoreOrigin();
    void onRestoreEnd() { mRestoring = false; }
    void activate();
    bool isInTouchArea(Vec2 worldPoint) const;
    bool shrinks() const;

    ClickCallback mCallback;
    Callback<void(Vec2)> mTouchOnCallback;
    RefPtr<InputListener> mListener;
    Vec2 mRestingScale{1, 1};
    Vec2 mTouchDownLocation;
    bool mEnabled = false;
    bool mSelected = false;
    bool mSwallowsTouches = true;
    bool mFiresOnTouchDown = false;
    bool mTouchCancelled = false;
    /// From the press until its effect has been undone.
    bool mRestoring = false;
};

/// From the sprite frame or else the file of that name, which becomes the node's name. Null when there is neither:
/// screens use addButton() (Place.h), which is never null.
MySprite* vkr_CreateMySprite(const std::string& name, ClickCallback callback,
                             EClickEffect effect = EClickEffect::Shrink);

/// A touch area of `size` with `face`, a nine-slice, stretched over it.
MySprite* vkr_Create9ScaleMySprite(Size size, Node* face, ClickCallback callback, EClickEffect effect, Color tint);
