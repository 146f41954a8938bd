#pragma once

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "scene/Actions.h"
#include "scene/Director.h"

/// An empty scene on stage, and nothing of the game.
class Stage : public testing::Test {
protected:
    Stage() {
        Director::get().replaceScene(scene);
        Director::get().runFrame(0);
    }
    ~Stage() override { Director::get().shutDown(); }

    static void run(double seconds) { runFrames(std::lround(seconds * 60)); }
    static void runFrames(long frames) {
        while (frames-- > 0) Director::get().runFrame(Director::kUpdateSeconds);
    }

    Node* add(Node* parent = nullptr, int zOrder = 0) {
        Node* node = Node::create();
        (parent ? parent : scene)->addChild(node, zOrder);
        return node;
    }

    /// A handler that appends `word` to the trace.
    auto note(std::string word) {
        return [this, word] { trace += word; };
    }

    Scene* scene = Scene::create();
    std::string trace;
};
