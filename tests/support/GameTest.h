#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Finder.h"
#include "Process.h"
#include "Runtime.h"
#include "scene/Director.h"

/// A device with a new save, the baked assets, English texts and a stepped clock; an empty scene is on stage. The game
/// is not launched: a test builds what it is about, or calls drive.launch(). A missing asset or string key fails the
/// test.
class GameTest : public testing::Test {
protected:
    explicit GameTest(Settings settings = {});
    void TearDown() override;

    /// Adds the node to the running scene.
    template <class T>
    T* show(T* node, int zOrder = 0) {
        runningScene()->addChild(node, zOrder);
        return node;
    }
    /// Replaces the running scene, now.
    void showScene(Scene* scene);

    TemporaryFolder saveFolder;
    Runtime runtime;
    Driver drive;
};

/// For tests of what survives a restart, which must not use GameTest: runs `session` as GameTest would, in a process
/// of its own, on the save in `folder`.
/// The device's start clock goes on from one session to the next, as it does between restarts of the game.
void playSession(const TemporaryFolder& folder, const std::function<void(Driver&)>& session, Settings settings = {});

/// The device away for that many days: its date and real time move on together, as `sleep` moves them for the
/// driver. A date set alone is the clock set by hand.
void sleepDays(double days);
