/*
 * Delivers one touch at a time, and the wheel, keys and text, to the listeners of the running
 * scene. A new touch is offered from the top down; the listeners that accept it become its
 * claimants, and only they hear its moves and its end or cancellation. Handlers may change the
 * scene while they run, so each walk holds references and checks every listener again just before
 * calling it.
 */
#include "scene/Input.h"

#include "scene/Director.h"

namespace {

struct CurrentTouch {
    Touch touch;
    std::vector<RefPtr<InputListener>> claimants;

    void moveTo(Vec2 location) { touch.previous = std::exchange(touch.location, location); }
};

CurrentTouch& current() {
    static auto* instance = new CurrentTouch;
    return *instance;
}

}  // namespace

/// False when the listener is deaf by now; else what `handle` says.
template <class Handle>
bool Input::deliver(InputListener& listener, Handle handle) {
    // Holds the node through the call, even if the handler removes it from the scene.
    const RefPtr<Node> node = listener.mNode;
    return node && node->isOnStage() && listener.enabled && handle(listener);
}

/// From the top down, until `handle` says true.
template <class Handle>
void Input::offer(Handle handle) {
    std::vector<RefPtr<InputListener>> listeners;
    if (const Scene* scene = runningScene()) scene->collectListeners(listeners);
    for (auto listener = listeners.rbegin(); listener != listeners.rend(); ++listener) {
        if (deliver(**listener, handle)) return;
    }
}

void Input::touchBegan(Vec2 location) {
    // A touch still under way is cancelled first, so its claimants do not carry over to the new
    // one.
    touchCancelled();
    current().touch = {location, location, location};
    offer([](InputListener& listener) {
        if (!listener.touch.began(current().touch)) return false;
        current().claimants.emplace_back(&listener);
        // Claiming without swallowing lets listeners further down claim the same touch too.
        return listener.touch.swallow;
    });
}

void Input::touchMoved(Vec2 location) {
    current().moveTo(location);
    // Walks a copy, because a handler may cancel the touch, for instance by pausing the Director,
    // and so empty the list.
    for (const auto& claimant : std::vector(current().claimants)) {
        deliver(*claimant, [](InputListener& listener) {
            listener.touch.moved(current().touch);
            return true;
        });
    }
}

void Input::finishTouch(Callback<void(const Touch&)> TouchHandlers::*handler) {
    // The list is emptied before any handler runs, so one that cancels the touch in turn finds no
    // claimants and nobody is told twice.
    for (const auto& claimant : std::exchange(current().claimants, {})) {
        deliver(*claimant, [handler](InputListener& listener) {
            (listener.touch.*handler)(current().touch);
            return true;
        });
    }
}

void Input::touchEnded(Vec2 location) {
    current().moveTo(location);
    finishTouch(&TouchHandlers::ended);
}

void Input::touchCancelled() {
    finishTouch(&TouchHandlers::cancelled);
}

void Input::wheel(Vec2 location, float notches) {
    offer([=](InputListener& listener) { return listener.touch.wheel(location, notches); });
}

void Input::keyPressed(Key key) {
    offer([key](InputListener& listener) {
        listener.keys.pressed(key);
        // Never true, so every listener hears each key.
        return false;
    });
}

void Input::keyReleased(Key key) {
    offer([key](InputListener& listener) {
        listener.keys.released(key);
        return false;
    });
}

void Input::typeText(std::string_view utf8) {
    offer([utf8](InputListener& listener) {
        listener.keys.typed(utf8);
        return false;
    });
}

void InputListener::remove() {
    // The node's list may hold the last reference, and erasing it would destroy this object in the
    // middle of its own method.
    const RefPtr<InputListener> self = this;
    if (Node* node = std::exchange(mNode, nullptr)) std::erase(node->mListeners, this);
}

InputListener* Node::addListener() {
    InputListener* listener = mListeners.emplace_back(makeRef<InputListener>());
    listener->mNode = this;
    return listener;
}

InputListener* Node::addTouchListener(TouchHandlers handlers) {
    InputListener* listener = addListener();
    listener->touch = std::move(handlers);
    return listener;
}

InputListener* Node::addKeyListener(KeyHandlers handlers) {
    InputListener* listener = addListener();
    listener->keys = std::move(handlers);
    return listener;
}

InputListener* Node::swallowTouches() {
    // Stops touches and the wheel from reaching anything below; keys still pass.
    const auto always = [] { return true; };
    return addTouchListener({.swallow = true, .began = always, .wheel = always});
}

void Node::removeAllListeners() {
    // A listener that someone still holds becomes deaf, as deliver finds no node.
    for (const auto& listener : std::exchange(mListeners, {})) listener->mNode = nullptr;
}

// Gathers from bottom to top and relies on children being sorted by z-order. Children at -1, 0 and
// 2 give -1, this node, 0, 2, which offer then walks backwards.
void Node::collectListeners(std::vector<RefPtr<InputListener>>& listeners) const {
    auto child = mChildren.begin();
    for (; child != mChildren.end() && (*child)->mZOrder < 0; ++child) (*child)->collectListeners(listeners);
    // Reversed, so that a node's own listeners hear in the order in which they were added.
    listeners.insert(listeners.end(), mListeners.rbegin(), mListeners.rend());
    for (; child != mChildren.end(); ++child) (*child)->collectListeners(listeners);
}
