#include "FramePace.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Time = FramePace::Time;

constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
/// Well after the clock's start, as a window is.
const Time kStart = Time() + 1h;

/// How many of two seconds of frames at 60 a second are drawn, each costing that much of the processors.
int drawnFrames(FramePace& pace, FramePace::Screen screen, double cost) {
    int drawn = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const Time now = kStart + frame * kFrame;
        if (!pace.isDrawn(screen, now)) continue;
        ++drawn;
        pace.noteDrawn(now, cost);
    }
    return drawn;
}

TEST(FramePace, WhereFramesAreDearAScreenWhoseOnlyMotionIsAmbientIsDrawnLessOften) {
    struct Case {
        const char* what;
        FramePace::Screen screen;
        double cost;
        int low, high;
    };
    const Case cases[] = {
        {"at rest", {}, 0.005, 20, 21},
        {"at rest, dear frames", {}, 0.08, 10, 11},
        {"changed", {.changed = true}, 0.08, 120, 120},
        {"in play", {.inPlay = true}, 0.08, 120, 120},
        {"held by a finger", {.touching = true}, 0.08, 120, 120},
    };
    for (const Case& each : cases) {
        FramePace pace(true);
        const int drawn = drawnFrames(pace, each.screen, each.cost);
        EXPECT_GE(drawn, each.low) << each.what;
        EXPECT_LE(drawn, each.high) << each.what;
    }
    // Where a frame costs little, every frame is drawn, and the lists that show nothing new are left out later.
    FramePace cheap(false);
    EXPECT_EQ(drawnFrames(cheap, {}, 0.08), 120);
}

TEST(FramePace, EveryFrameIsDrawnForHalfASecondAfterAnInput) {
    FramePace pace(true);
    pace.noteInput(kStart);
    // 30 frames within the half second, then the ambient pace: 15 in the rest.
    const int drawn = drawnFrames(pace, {}, 0.005);
    EXPECT_GE(drawn, 30 + 15);
    EXPECT_LE(drawn, 30 + 16);
}

}  // namespace
