// The player's time, which the refill of free-coin videos runs on: real time, not the clock's word.
//  - While the device stays up, it moves on by the real time that passes (Clock::bootNow), so no setting of the clock,
//    back or forth and by any amount, brings a video back early or takes one away.
//  - Across a restart of the device no real time is known: it moves on by the clock's step forward past the furthest
//    that the clock has been, and a clock that went back owes what it went back. So a clock set back before a restart,
//    in the game or across it, gains nothing by its next step forward.
//  - A start whose clock came up behind was behind, as on a board without a clock battery: its first step forward
//    sets it right, and moves the time on by as much as the time away then comes to.
//  - A clock before the game was built (SeenDays.h) is no clock: the time moves on as if it had not stepped.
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
    /// How far the clock is behind the furthest that it has been, and whether this start came up behind it.
    std::int64_t behind = 0;
    bool cameUpBehind = false;
};

/// As the save keeps it: "BOOT SECONDS TIME DEVICE BEHIND CAMEUPBEHIND", or as earlier versions kept it, without the
/// last one or two. Damaged or overlong text is no player's time.
std::string formatPlayerTime(const PlayerTime& taken);
std::optional<PlayerTime> parsePlayerTime(std::string_view text);

/// The player's time at `now`, when the device's clock shows `device`, from the one taken before.
PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device);
