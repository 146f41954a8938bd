// A window onto a larger container, which the player drags, flings or turns the wheel over.
//  - The view is placed by its bottom left corner. Its content size is the container's; the window is the view size.
//  - The content offset is the container's position: (0, view height - content height) shows the top, (0, 0) the
//    bottom. Content that is too short to scroll rests at the top left.
//  - Touches in the window are swallowed. Buttons inside hear them first, and share them unless they swallow too.
#pragma once

#include "scene/Node.h"

class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical };

    /// Scrolls vertically. Without a container it makes an empty one.
    static ScrollView* create(Size viewSize, Node* container = nullptr) {
        return make<ScrollView>(viewSize, container);
    }
    ScrollView(Size viewSize, Node* container);

    /// Whether a scroll view around `node` hides it at this point, where it should then take no touch.
    static bool isClippedAt(const Node& node, Vec2 worldPoint);

    Node* getContainer() const { return mContainer; }
    READONLY(Size, ViewSize);
    void setViewSize(Size size);
    void setContentSize(Size size) override;
    PROPERTY(Direction, Direction, Direction::Vertical);
    PROPERTY(bool, Bounceable, true);

    Vec2 getContentOffset() const { return mContainer->getPosition(); }
    /// Stops any motion and goes there, or as near as the content allows.
    void setContentOffset(Vec2 offset);
    /// Stops any motion and goes there, even beyond the ends: the content rests there until it is next touched or
    /// turned, and then springs back.
    void setContentOffsetFreely(Vec2 offset);
    /// Shows the top, or the left end.
    void scrollToStart() { setContentOffset(startOffset()); }
    /// Scrolls no further than it takes to show this part of the container.
    void scrollIntoView(const Rect& area);

    /// Runs after every change of the offset.
    PROPERTY(Callback<void(ScrollView*)>, ScrollCallback);
    /// Is asked before each step of a drag, with its length; false holds the content still.
    PROPERTY(Callback<bool(Ref*, float)>, MoveCheckCallback);

    void onExit() override;
    void visit(DrawList& list, const Affine& parentWorld) override;

protected:
    /// The container has moved, or the window has changed.
    virtual void onViewChanged() {}
    /// A touch has ended without scrolling or stopping the content.
    virtual void onTap(Vec2 /*worldPoint*/) {}

    float along(Vec2 vector) const { return mDirection == Direction::Vertical ? vector.y : vector.x; }
    float along(Size size) const { return along(size.at(1, 1)); }
    Vec2 startOffset() const;
    /// setContentOffset without the scroll callback.
    void jumpTo(Vec2 offset) { place(clamped(offset)); }

private:
    enum class Motion { Resting, Held, Dragged, Gliding, Wheeling };

    void place(Vec2 offset);
    bool takesPoint(Vec2 worldPoint) const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    bool turnWheel(Vec2 location, float notches);

    void setMotion(Motion motion);
    void advance(float seconds);
    void glide(float seconds);
    void followWheel(float seconds);

    float getTravel() const { return along(getContentOffset()); }
    void travelTo(float travel);
    Vec2 clamped(Vec2 offset) const;
    float clamped(float travel) const { return along(clamped(Vec2(travel, travel))); }

    RefPtr<Node> mContainer;
    Motion mMotion = Motion::Resting;
    float mVelocity = 0;
    float mDraggedSinceUpdate = 0;
    float mWheelTarget = 0;
    bool mCaughtMoving = false;
};
