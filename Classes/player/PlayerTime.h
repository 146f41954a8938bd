// The player's time, which the refill of free-coin videos runs on: real time, not the clock's word.
//  - While the device stays up, it moves on by the real time that passes (Clock::bootNow), so no setting of the clock,
//    back or forth and by any amount, brings a video back early or takes one away.
//  - Across a restart of the device no real time is known: it moves on by the clock's step forward since it was last
//    taken, and a clock that went back moves it by nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Clock.h"

struct PlayerTime {
    /// Seconds, on the scale of the device's clock when the game first took them.
    std::int64_t time = 0;
    /// When it was taken, and the device's clock then.
    Clock::BootTime at;
    std::int64_t device = 0;
};

/// As the save keeps it: "BOOT SECONDS TIME DEVICE". Damaged or overlong text is no player's time.
std::string formatPlayerTime(const PlayerTime& taken);
std::optional<PlayerTime> parsePlayerTime(std::string_view text);

/// The player's time at `now`, when the device's clock shows `device`, from the one taken before.
PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device);
