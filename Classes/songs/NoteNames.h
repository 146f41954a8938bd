#pragma once

#include <array>
#include <string>
#include <string_view>

/// The 88 piano keys from the lowest up, then the two names of a rest.
extern const std::array<std::string_view, 90> noteNames;

/// The duration letters for a number of units: "G" is 256, and each letter down to "O" half the one before.
std::string GetDurationStr(int units);
