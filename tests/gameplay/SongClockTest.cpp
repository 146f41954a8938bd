// The rows' clock against a song heard where a test says, a frame at a time.
#include "gameplay/SongClock.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 1.0 / 60;

class SongClockTest : public ::testing::Test {
protected:
    /// One frame of `updates` updates, as long as they are, with the song heard at `heard` and the frame shown
    /// `showing` later; returns the rows' travel.
    double frame(std::optional<double> heard, int updates = 1, double showing = 0) {
        clock.beginFrame(updates, updates * kFrame, heard, showing);
        const double first = clock.nextUpdate(kFrame);
        double travel = first;
        for (int i = 1; i < updates; ++i) {
            const double step = clock.nextUpdate(kFrame);
            // The rows never overshoot within a frame: each update moves them by the same share.
            EXPECT_NEAR(step, first, 1e-12);
            travel += step;
        }
        return travel;
    }

    /// Plays `frames` frames with the song heard in step with real time, from `heard`.
    void playInStep(double& heard, int frames, double showing = 0) {
        for (int i = 0; i < frames; ++i) frame(heard += kFrame, 1, showing);
    }

    SongClock clock;
};

TEST_F(SongClockTest, WaitsForTheFirstBufferThenFollowsTheSong) {
    clock.restart(0);
    // The track has started, but the device has not taken any of it yet.
    EXPECT_EQ(frame(0.0), 0);
    EXPECT_EQ(frame(0.0), 0);
    // The first buffer has been heard for 4 ms.
    EXPECT_NEAR(frame(0.004), 0.004, 1e-12);
    double heard = 0.004;
    playInStep(heard, 60);
    EXPECT_NEAR(clock.now(), heard, 1e-9);
}

TEST_F(SongClockTest, SmallErrorsAreSlewedAtOneMillisecondAFrame) {
    clock.restart(0);
    double heard = 0.01;
    frame(heard);
    // The song runs 20 ms ahead of real time, then 20 ms behind: each frame takes at most 1 ms of it.
    for (const double error : {0.02, -0.02}) {
        heard += error;
        for (int i = 0; i < 20; ++i) {
            const double before = clock.now();
            const double travel = frame(heard += kFrame);
            EXPECT_NEAR(travel, kFrame + (error > 0 ? 0.001 : -0.001), 1e-12) << i;
            EXPECT_GT(clock.now(), before);
        }
        EXPECT_NEAR(clock.now(), heard, 1e-9) << error;
        playInStep(heard, 5);
        EXPECT_NEAR(clock.now(), heard, 1e-9);
    }
}

TEST_F(SongClockTest, AGapIsClosedAtOnce) {
    const struct {
        const char* what;
        int updates;       // the frame that holds the gap
        double heardGain;  // how far the song got meanwhile
    } gaps[] = {
        // The whole process stood still for 300 ms; the song was stuck with it and barely moved on.
        {"stall", 18, 0.012},
        // The song jumped ahead of the rows.
        {"skip", 1, kFrame + 0.08},
        // The song went back.
        {"rewind", 1, -0.06},
    };
    for (const auto& gap : gaps) {
        clock.restart(5);
        double heard = 5.004;
        frame(heard);
        playInStep(heard, 10);
        heard += gap.heardGain;
        frame(heard, gap.updates);
        EXPECT_NEAR(clock.now(), heard, 1e-9) << gap.what;
        playInStep(heard, 3);
        EXPECT_NEAR(clock.now(), heard, 1e-9) << gap.what;
    }
}

TEST_F(SongClockTest, ADropoutSetsTheRowsBackOnceItPassesFiftyMilliseconds) {
    clock.restart(0);
    double heard = 0.003;
    frame(heard);
    playInStep(heard, 30);
    // The device takes nothing: the song is heard no farther, and the rows run on, slowed by 1 ms a frame, until
    // they would be more than 50 ms ahead; then they are set back to it.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(frame(heard), kFrame - SongClock::kSlewSeconds, 1e-12) << i;
    EXPECT_NEAR(frame(heard), -3 * (kFrame - SongClock::kSlewSeconds), 1e-12);
    EXPECT_NEAR(clock.now(), heard, 1e-9);
    playInStep(heard, 3);
    EXPECT_NEAR(clock.now(), heard, 1e-9);
}

TEST_F(SongClockTest, AResumeWaitsWhereTheRowsStopped) {
    clock.restart(0);
    double heard = 0.002;
    frame(heard);
    playInStep(heard, 120);
    const double stopped = clock.now();
    // Back from the background: the music is sought to the rows' time and holds there until it is heard again.
    clock.restart(stopped);
    EXPECT_EQ(frame(stopped), 0);
    EXPECT_EQ(clock.now(), stopped);
    heard = stopped + 0.006;
    frame(heard);
    playInStep(heard, 30);
    EXPECT_NEAR(clock.now(), heard, 1e-9);
}

TEST_F(SongClockTest, TheRowsShowWhereTheSongWillBeHeardWhenTheFrameIsOnTheScreen) {
    clock.restart(0);
    // The song is first heard past the start, and the frame will be on the screen 9 ms later.
    frame(0.002, 1, 0.009);
    EXPECT_NEAR(clock.now(), 0.011, 1e-12);
    double heard = 0.002;
    playInStep(heard, 30, 0.009);
    EXPECT_NEAR(clock.now(), heard + 0.009, 1e-9);
    // The machine gets busy: frames now take 12 ms to reach the screen, and the rows lead the song by that, 1 ms a
    // frame.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(frame(heard += kFrame, 1, 0.012), kFrame + 0.001, 1e-12) << i;
    EXPECT_NEAR(clock.now(), heard + 0.012, 1e-9);
    frame(heard += kFrame, 1, 0.012);
    EXPECT_NEAR(clock.now(), heard + 0.012, 1e-9);
}

TEST_F(SongClockTest, WithoutASongHeardTheRowsRunOnRealTime) {
    clock.restart(0);
    EXPECT_NEAR(frame(std::nullopt, 3), 3 * kFrame, 1e-12);
    // An update outside any planned frame, and the start's update of no time.
    EXPECT_NEAR(clock.nextUpdate(kFrame), kFrame, 1e-12);
    EXPECT_EQ(clock.nextUpdate(0), 0);
    EXPECT_NEAR(clock.now(), 4 * kFrame, 1e-12);
}

}  // namespace
