// The player's time, which the refill of free-coin videos runs on: the device's clock, except that it never runs back.
//  - A clock set back holds it, and the steps forward that follow make up for that first. So setting the date back and
//    forth again brings no video back early and takes none away.
//  - Time that passes while the clock is behind still counts, as this run's steady clock measures it. Between runs
//    nothing tells a clock set right from time gone by, so there the first steps forward make up the difference.
//  - It runs at most kMostClockBehind ahead of the device: a clock that comes back from further ahead is believed,
//    and the refill keeps what was left of its wait.
#include "player/GameData.h"

#include <cmath>
#include <cstdlib>

#include "core/Clock.h"
#include "core/Log.h"

namespace {

/// The device's clock and the steady one drift apart by this much between two looks, as they tick separately.
constexpr double kTicksApart = 2;
/// Looking at the clock every second leaves the save alone: the device's time is stored when it has moved this far.
constexpr std::int64_t kStoredEvery = 60;

}  // namespace

std::int64_t GameData::getPlayerTime() {
    const std::int64_t device = Clock::nowSeconds();
    const double steady = Clock::monotonic();
    if (mDeviceSeen == 0) mDeviceSeen = mClockSeen.get() != 0 ? mClockSeen.get() : device;

    std::int64_t behind = mClockBehind.get();
    const std::int64_t step = device - mDeviceSeen;
    bool stepped = step < 0;
    if (step < 0) {
        behind -= step;
    } else if (const double jump = static_cast<double>(step) - (mSteadySeen ? steady - *mSteadySeen : 0);
               jump > kTicksApart && behind > 0) {
        behind -= std::min<std::int64_t>(behind, std::llround(jump));
        stepped = true;
    }
    if (behind > kMostClockBehind) {
        const std::int64_t believed = behind - kMostClockBehind;
        Log::warn("the clock went back {} s further than the player's time follows; the refill keeps its wait",
                  believed);
        if (mShowGoldAdNum.get() < kMaxGoldAds) setShowGoldAdTime(getShowGoldAdTime() - believed);
        behind = kMostClockBehind;
    }

    mDeviceSeen = device;
    mSteadySeen = steady;
    mClockBehind.setIfChanged(static_cast<int>(behind));
    if (stepped || std::abs(device - mClockSeen.get()) >= kStoredEvery) mClockSeen.set(device);
    return device + behind;
}
