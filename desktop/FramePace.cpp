#include "FramePace.h"

#include <algorithm>

namespace {

constexpr std::chrono::nanoseconds kFramePeriod(1'000'000'000 / 60);
/// After an input, every frame is drawn for this long.
constexpr std::chrono::milliseconds kLivelyAfterInput(500);
/// Under a software rasteriser, a screen out of play whose only motion is its ambient decoration is drawn at most 10
/// times a second, which still moves its drifting lights evenly, and leaves the machine's cores to others, since the
/// rasteriser's threads cost twice the work that they share (the song list at rest kept a core busy at 15 a second).
constexpr std::chrono::milliseconds kAmbientPeriod(100);
/// And no more often than keeps such frames within this share of a core: the slot machine over the shop, whose layers
/// cover the whole window several times over, kept 0.83 of a core busy at 10 a second.
constexpr double kAmbientShare = 0.4;

}  // namespace

bool FramePace::isDrawn(const Screen& screen, Time now) const {
    return !mDear || screen.inPlay || screen.changed || screen.touching || now - mLastInput < kLivelyAfterInput ||
           now >= mNextAmbientFrame;
}

void FramePace::noteDrawn(Time start, double cost) {
    using Duration = std::chrono::steady_clock::duration;
    const auto dear = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(cost / kAmbientShare));
    // Half a frame early, so that a frame that starts a little late does not wait a whole frame more.
    mNextAmbientFrame = start + std::max<Duration>(kAmbientPeriod, dear) - kFramePeriod / 2;
}
