// The player's time, which the refill of free-coin videos runs on: real time, not the clock's word.
//  - While the device stays up, it moves on by the real time that passes (Clock::bootNow), so no setting of the clock,
//    back or forth and by any amount, brings a video back early or takes one away.
//  - Across a restart of the device no real time is known: it moves on by the clock's step forward since it was last
//    taken, and a clock that went back moves it by nothing.
//  - A clock that went back across a restart was behind, as on a board without a clock battery: its first step
//    forward after it sets it right, and moves the time on by as much as the time away then comes to. A clock set
//    back before the restart gains nothing by it that setting it forward before the restart would not.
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
    /// How far the device's clock, at the first look of this start, was behind the one taken before it.
    std::int64_t behind = 0;
};

/// As the save keeps it: "BOOT SECONDS TIME DEVICE BEHIND", or without BEHIND as earlier versions kept it. Damaged or
/// overlong text is no player's time.
std::string formatPlayerTime(const PlayerTime& taken);
std::optional<PlayerTime> parsePlayerTime(std::string_view text);

/// The player's time at `now`, when the device's clock shows `device`, from the one taken before.
PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device);
