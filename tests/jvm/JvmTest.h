#pragma once

#include <gmock/gmock.h>

#include "jni/Jni.h"

/// The game's bridge code inside the JDK's JVM, with -Xcheck:jni. All tests share one JVM and one game.
/// The classes in java/ note their calls with Probe.note().
class JvmTest : public testing::Test {
protected:
    static constexpr char kProbe[] = "test/Probe";

    static void SetUpTestSuite();
    void SetUp() override { takeCalls(); }

    /// What Java has noted since the last take, as "name(first, second)".
    static Jni::TextList takeCalls() { return Jni::call<Jni::TextList>(kProbe, "takeCalls"); }
};
