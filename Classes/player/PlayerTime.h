// The player's time, which the refill of free-coin videos runs on. Within a start of the device it moves on by the real
// time that passes (Clock::bootNow), whatever the clock shows. Across a restart of the device real time is unknown: the
// start's first look at a clock from 2023 on (SeenDays.h) takes the clock as it stands. Until then it stands still.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Clock.h"

struct PlayerTime {
    /// Seconds since 1970, on the scale of the clock at the start's first look.
    std::int64_t time = 0;
    /// When it was taken; no start before the first look at a clock to believe.
    Clock::BootTime at;
};

/// As the save keeps it: "BOOT SECONDS TIME", or as earlier versions kept it, with up to three numbers more. Damaged
/// or overlong text is no player's time.
std::string formatPlayerTime(const PlayerTime& taken);
std::optional<PlayerTime> parsePlayerTime(std::string_view text);

/// The player's time at `now`, when the device's clock shows `device`, from the one taken before, if any.
PlayerTime advancePlayerTime(const std::optional<PlayerTime>& taken, const Clock::BootTime& now, std::int64_t device);
