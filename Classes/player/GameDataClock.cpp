// The player's time, which the refill of free-coin videos runs on, as player/PlayerTime.h moves it on. The save keeps
// it once it has moved a minute, and at once after a restart of the device, so that a restart of the game goes on from
// a time and a moment that belong together.
#include "player/GameData.h"

#include <algorithm>

#include "core/Clock.h"
#include "player/PlayerTime.h"
#include "player/SeenDays.h"

namespace {

/// Looking at the time every second leaves the save alone.
constexpr std::int64_t kStoredEvery = 60;

}  // namespace

std::int64_t GameData::getPlayerTime() {
    const std::int64_t device = Clock::nowSeconds();
    const Clock::BootTime now = Clock::bootNow();
    if (!mPlayerTimeTaken) {
        // A save from before the player's time was kept held it as the device's time and how far the clock had been
        // set back. A clock from before the game was built sets no scale.
        const std::optional<PlayerTime> saved = parsePlayerTime(mPlayerTime.get());
        const std::int64_t first = std::max(device, kBelievableFrom);
        mPlayerTimeTaken = saved.value_or(PlayerTime{first + mClockBehind.get(), now, first});
        mPlayerTimeStored = saved ? std::optional(saved->time) : std::nullopt;
    }
    const bool newStart = mPlayerTimeTaken->at.boot != now.boot;
    *mPlayerTimeTaken = advancePlayerTime(*mPlayerTimeTaken, now, device);
    if (newStart || !mPlayerTimeStored || mPlayerTimeTaken->time - *mPlayerTimeStored >= kStoredEvery) {
        mPlayerTime.set(formatPlayerTime(*mPlayerTimeTaken));
        mPlayerTimeStored = mPlayerTimeTaken->time;
    }
    return mPlayerTimeTaken->time;
}
