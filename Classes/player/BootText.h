// A moment of real time as the save keeps it, "BOOT SECONDS", with the times in seconds since 1970 that it anchors
// after it. Text that is damaged, overlong, has another count of numbers or a time outside the years 1970 to 9999 is
// no moment: real time since it is then unknown.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Clock.h"

std::string formatBootTime(const Clock::BootTime& moment, std::span<const std::int64_t> numbers);
/// Fills `numbers`, all of them, from what follows the moment.
std::optional<Clock::BootTime> parseBootTime(std::string_view text, std::span<std::int64_t> numbers);
