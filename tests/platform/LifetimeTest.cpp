/*
 * Removes, replaces and adds nodes, callbacks, scenes and observers at the moments when they are
 * in use, and checks what still runs and what is gone. Weak pointers show whether an object was
 * freed, and the trace shows which handlers ran and how often. Scene changes take effect in a
 * later frame, so those tests run frames before they look.
 */
#include "platform/Stage.h"

namespace {

using Lifetime = Stage;

TEST_F(Lifetime, EveryKindOfHandlerMayRemoveItsOwnAncestor) {
    const std::function<void(Node*, Callback<>)> ways[] = {
        [](Node* node, Callback<> handler) { node->scheduleOnce("once", 0, handler); },
        [](Node* node, Callback<> handler) { node->schedule("always", 0, handler); },
        [](Node* node, Callback<> handler) { node->runAction(loop(call(handler), call(handler))); },
        [](Node* node, Callback<> handler) { node->runAction(spawn(call(handler), call(handler))); },
        [](Node* node, Callback<> handler) {
            node->observe("ping", handler);
            postNotification("ping");
        },
        [](Node* node, Callback<> handler) {
            node->addTouchListener({.began = [handler] { return handler(), true; }, .ended = handler});
            Input::touchBegan({});
            Input::touchEnded({});
        },
    };
    // Each way would run the handler again if the node lived on: the next frame, the second call
    // of an action, or the touch's end. One "ran" shows that the removal stopped it.
    for (const auto& arm : ways) {
        const WeakPtr<Node> dialog = add();
        Node* button = add(add(dialog));
        runFrames(1);
        trace.clear();
        // Forty characters are too long to be stored inside the string object, so the text lives
        // on the heap, and using it after the handler had been freed would read freed memory. The
        // handler drops its own registrations first and uses its captures afterwards for that
        // reason.
        arm(button, [this, button, text = std::string(40, 'x')] {
            button->getParent()->getParent()->removeFromParent();
            button->removeAllListeners();
            button->stopObservingAll();
            button->setName(text);
            trace += "ran";
        });
        runFrames(3);
        EXPECT_EQ(trace, "ran");
        EXPECT_EQ(dialog.get(), nullptr);
    }
}

TEST_F(Lifetime, ACallbackMayReplaceItselfWhileItRuns) {
    Callback<> callback;
    // Calling an empty callback does nothing.
    callback();
    callback = [&, text = std::string(40, 'x')] {
        // The assignment replaces the closure that is running, yet its text must last until the
        // call returns. The new target runs only from the next call.
        callback = note("second");
        trace += text.substr(0, 1);
    };
    callback();
    callback();
    EXPECT_EQ(trace, "xsecond");
}

TEST_F(Lifetime, TheOldSceneIsGoneBeforeTheNewOneEntersAsTheRunningScene) {
    struct Next : Scene {
        void onEnter() override {
            Scene::onEnter();
            enteredRightly = !previous && runningScene() == this;
        }
        WeakPtr<Scene> previous;
        bool enteredRightly = false;
    };
    auto* next = make<Next>();
    next->previous = scene;
    // The action holds the scene that holds the action. It is still waiting when the scene is
    // replaced, so the scene can go only if leaving the stage drops its actions.
    scene->runAction(sequence(delay(9), call([kept = RefPtr<Scene>(scene)] {})));
    Director::get().replaceScene(next);
    EXPECT_EQ(runningScene(), scene);
    runFrames(1);
    EXPECT_TRUE(next->enteredRightly);
}

TEST_F(Lifetime, WhatHoldsAGoneScenesPicturesLetsGoBeforeTheNextSceneEnters) {
    const WeakPtr<Scene> old = scene;
    auto* next = Scene::create();
    int calls = 0;
    bool ranBetween = false;
    Director::get().setScreenGone([&] {
        ++calls;
        ranBetween = !old && !next->isOnStage();
    });
    Director::get().replaceScene(next);
    runFrames(2);
    // The handler refers to locals of this test and must not outlive them.
    Director::get().setScreenGone(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ranBetween);
    EXPECT_EQ(runningScene(), next);
}

struct Counting : Node {
    void onEnter() override {
        ++entries;
        // This child is added before the base class enters the children, the other one after it.
        // Each must be entered by exactly one of the two routes, the parent's walk or addChild().
        if (adds) addChild(before = make<Counting>());
        Node::onEnter();
        if (adds) addChild(after = make<Counting>());
    }
    void onExit() override {
        ++exits;
        // Removes the node while it is already leaving, which must not start a second exit.
        removeFromParent();
        Node::onExit();
    }
    bool adds = false;
    int entries = 0, exits = 0;
    Counting *before = nullptr, *after = nullptr;
};

TEST_F(Lifetime, ChildrenAddedWhileEnteringEnterAndExitOnce) {
    auto* node = make<Counting>();
    node->adds = true;
    scene->addChild(node);
    node->removeFromParent();
    for (const Counting* each : {node, node->before, node->after}) {
        EXPECT_EQ(std::pair(each->entries, each->exits), std::pair(1, 1));
    }
}

TEST_F(Lifetime, ObserversComeAndGoDuringANestedPost) {
    const auto first = makeRef<Node>(), second = makeRef<Node>(), third = makeRef<Node>(), late = makeRef<Node>();
    first->observe("outer", [&] {
        second->stopObserving("outer");
        late->observe("outer", note("late "));
        postNotification("inner");
    });
    second->observe("outer", note("second "));
    second->observe("inner", note("inner "));
    third->observe("outer", note("third "), first);
    postNotification("outer");
    // Second stopped before its turn and is skipped, though it still hears the nested post. Late
    // joined during the post and has to wait for the next one.
    EXPECT_EQ(trace, "inner third ");

    trace.clear();
    postNotification("outer", second);
    // Third listens for first as the sender: it heard the post without a sender but not this one
    // from second. Late is registered again during this post and still hears it once.
    EXPECT_EQ(trace, "inner late ");
}

}  // namespace
