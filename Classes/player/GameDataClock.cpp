// The player's time, which the refill of free-coin videos runs on, as player/PlayerTime.h moves it on. The save keeps
// it once it has moved a minute, and at once at a start's first look, so that a restart of the game goes on from a
// time and a moment that belong together.
#include "player/GameData.h"

#include "core/Clock.h"
#include "player/PlayerTime.h"

namespace {

/// Looking at the time every second leaves the save alone.
constexpr std::int64_t kStoredEvery = 60;

}  // namespace

std::int64_t GameData::getPlayerTime() {
    if (!mPlayerTimeTaken) {
        mPlayerTimeTaken = parsePlayerTime(mPlayerTime.get());
        mPlayerTimeStored = mPlayerTimeTaken ? std::optional(mPlayerTimeTaken->time) : std::nullopt;
    }
    const std::string before = mPlayerTimeTaken ? mPlayerTimeTaken->at.boot : "";
    mPlayerTimeTaken = advancePlayerTime(mPlayerTimeTaken, Clock::bootNow(), Clock::nowSeconds());
    const bool newStart = mPlayerTimeTaken->at.boot != before;
    if (newStart || !mPlayerTimeStored || mPlayerTimeTaken->time - *mPlayerTimeStored >= kStoredEvery) {
        mPlayerTime.set(formatPlayerTime(*mPlayerTimeTaken));
        mPlayerTimeStored = mPlayerTimeTaken->time;
    }
    return mPlayerTimeTaken->time;
}
