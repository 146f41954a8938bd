// Listeners belong to a node (Node::addTouchListener, addKeyListener), die with it and hear only while it is on stage.
//  - Events visit them in reverse draw order. The result of `began` claims the touch: only listeners that claimed it
//    hear the rest, and a claim by a swallowing listener hides it from those beneath.
//  - Dispatch ignores bounds, opacity, clipping and visibility: handlers test those.
//  - There is one touch at a time.
#pragma once

#include <string_view>

#include "core/Callback.h"
#include "core/Geometry.h"
#include "core/Ref.h"

class Node;

/// In world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

/// The numbers are stored in saves. The letters follow one another from A to Z.
enum class Key { Back = 6, Backspace = 7, Menu = 18, Enter = 35, A = 124, Z = 149 };

struct TouchHandlers {
    bool swallow = false;
    Callback<bool(const Touch&)> began;
    Callback<void(const Touch&)> moved;
    Callback<void(const Touch&)> ended;
    Callback<void(const Touch&)> cancelled;
    /// Notches are positive away from the player. True keeps the turn from the listeners beneath.
    Callback<bool(Vec2 location, float notches)> wheel;
};

struct KeyHandlers {
    Callback<void(Key)> pressed;
    Callback<void(Key)> released;
    Callback<void(std::string_view utf8)> typed;
};

class InputListener : public Ref {
public:
    /// Also ends a touch that it has claimed, without a further call.
    void remove();

    bool enabled = true;
    TouchHandlers touch;
    KeyHandlers keys;

private:
    friend class Node;
    friend class Input;

    Node* mNode = nullptr;
};

/// Where the window, or a script, feeds events to the running scene.
class Input {
public:
    static void touchBegan(Vec2 location);
    static void touchMoved(Vec2 location);
    static void touchEnded(Vec2 location);
    static void touchCancelled();
    static void wheel(Vec2 location, float notches);
    static void keyPressed(Key key);
    static void keyReleased(Key key);
    static void typeText(std::string_view utf8);

private:
    template <class Handle>
    static bool deliver(InputListener& listener, Handle handle);
    template <class Handle>
    static void offer(Handle handle);
    static void finishTouch(Callback<void(const Touch&)> TouchHandlers::*handler);
};
