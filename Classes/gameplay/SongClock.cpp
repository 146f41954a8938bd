#include "gameplay/SongClock.h"

#include <algorithm>
#include <cmath>

void SongClock::restart(double seconds) {
    mTime = seconds;
    mIsWaiting = true;
    mUpdatesLeft = 0;
    mSecondsLeft = 0;
}

void SongClock::beginFrame(int updates, double updateSeconds, std::optional<double> heard) {
    const double frame = std::max(updates, 0) * updateSeconds;
    mUpdatesLeft = std::max(updates, 0);
    if (!heard || !std::isfinite(*heard)) {
        mSecondsLeft = frame;
    } else if (mIsWaiting) {
        mIsWaiting = *heard <= mTime;
        mSecondsLeft = std::max(*heard - mTime, 0.0);
    } else {
        const double error = *heard - (mTime + frame);
        mSecondsLeft =
            std::abs(error) > kGapSeconds ? *heard - mTime : frame + std::clamp(error, -kSlewSeconds, kSlewSeconds);
    }
}

double SongClock::nextUpdate(double updateSeconds) {
    if (updateSeconds == 0) return 0;
    double step = updateSeconds;
    if (mUpdatesLeft > 0) {
        step = mSecondsLeft / mUpdatesLeft;
        mSecondsLeft -= step;
        --mUpdatesLeft;
    }
    mTime += step;
    return step;
}
