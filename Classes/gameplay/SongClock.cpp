/*
 * Plans each frame's share of song time in beginFrame and hands it out step by step in nextUpdate,
 * which alone moves the time on. A restart drops the plan.
 */
#include "gameplay/SongClock.h"

#include <algorithm>
#include <cmath>

void SongClock::restart(double seconds) {
    mTime = seconds;
    mIsWaiting = true;
    mStepsLeft = 0;
    mSecondsLeft = 0;
}

void SongClock::beginFrame(int steps, double seconds, std::optional<double> heard, double showing) {
    const double frame = std::max(seconds, 0.0);
    mStepsLeft = std::max(steps, 1);
    if (!heard || !std::isfinite(*heard)) {
        mSecondsLeft = frame;
    } else if (mIsWaiting) {
        // Until the song moves past the rows, it is not yet on its way to the screen.
        mIsWaiting = *heard <= mTime;
        mSecondsLeft = mIsWaiting ? 0 : *heard + std::max(showing, 0.0) - mTime;
    } else {
        const double shown = *heard + std::max(showing, 0.0);
        const double error = shown - (mTime + frame);
        // At time 10 with a frame of 0.016, a song shown at 10.020 is 0.004 ahead, so the rows
        // move 0.017; at 10.1 they jump the whole 0.1.
        mSecondsLeft =
            std::abs(error) > kGapSeconds ? shown - mTime : frame + std::clamp(error, -kSlewSeconds, kSlewSeconds);
    }
}

double SongClock::nextUpdate(double updateSeconds) {
    if (updateSeconds == 0) return 0;
    double step = updateSeconds;
    if (mStepsLeft > 0) {
        step = mSecondsLeft / mStepsLeft;
        mSecondsLeft -= step;
        --mStepsLeft;
    }
    mTime += step;
    return step;
}
