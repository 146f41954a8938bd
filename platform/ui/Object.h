// What a UI package (docs/formats.md) is made of. An object is a node, so anything can be added to it.
//  - Its own place (setXY, getX, getY) is that of its pivot, from its parent's top left corner, y down. Plain nodes
//    inside it are placed as anywhere else: from its bottom left corner, y up.
//  - Alpha, greying and touchability reach the objects inside.
//  - An object takes touches only if it has a click listener or is opaque; the rest let them through.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "scene/Node.h"

struct Pose;

namespace ui {

class Object;

struct Click {
    Object* sender;
    /// From the top left corner of the window, y down.
    Vec2 position;
};

class Object : public Node {
public:
    Object();

    float getX() const { return mX.within(getParentSize().width); }
    float getY() const { return mY.within(getParentSize().height); }
    void setXY(float x, float y);
    void setX(float x);
    void setY(float y);
    void setSize(Size size);
    /// Gives it the window's size, lays it out again and, unless its package says otherwise, makes it opaque.
    void makeFullScreen();

    float getAlpha() const { return static_cast<float>(getOpacity()) / 255; }
    void setAlpha(float alpha);
    bool isGrayed() const { return mGrayed; }
    void setGrayed(bool grayed) {
        if (grayed != mGrayed) noteChange();
        mGrayed = grayed;
    }
    bool isTouchable() const { return mTouchable; }
    void setTouchable(bool touchable) { mTouchable = touchable; }

    void addClickListener(Callback<void(const Click&)> listener);

    /// Sets what the package's attribute of that name sets; false when it is unknown or the value is malformed.
    virtual bool setAttribute(std::string_view name, std::string_view value);
    /// Works out size and position again, and those of the objects inside.
    void layOut();

    /// For transitions. A pose's x and y are offsets from the object's place.
    Pose getPose() const;
    void setPose(const Pose& pose);

    void onEnter() override;

protected:
    /// The size of an object that was given none.
    virtual Size getNaturalSize() const { return {}; }
    bool hasGivenSize() const { return mGivenSize.has_value(); }
    /// Fits what the object shows to its size.
    virtual void arrange() {}
    /// Gives `look` the object's tint, with the alpha and greying that it inherits.
    void paint(Node* look) const;

    bool isPressed() const { return mPressed; }
    Size getParentSize() const { return getParent() ? getParent()->getContentSize() : Size(); }

private:
    struct Length {
        float share = 0;
        float fixed = 0;

        static std::optional<Length> parse(std::string_view text);
        float within(float whole) const { return share * whole + fixed; }
    };
    using Lengths = std::pair<Length, Length>;

    static std::optional<Lengths> parseLengths(std::string_view text);
    bool setPlacement(std::string_view name, std::string_view value);
    void place();

    void listenToTouches();
    bool takesPoint(Vec2 worldPoint) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);

    Length mX, mY;
    std::optional<Lengths> mGivenSize;
    Vec2 mOffset;
    /// The alpha of its own colour, which fading leaves alone and the objects inside do not inherit.
    float mColorAlpha = 1;
    std::optional<bool> mOpaque;
    bool mGrayed = false;
    bool mTouchable = true;
    bool mPressed = false;
    bool mInScrollView = false;
    RefPtr<InputListener> mTouchListener;
    std::vector<Callback<void(const Click&)>> mClickListeners;
};

}  // namespace ui
