#pragma once

#include <array>
#include <string>
#include <string_view>

/// The 88 piano keys from the lowest up, then the two names of a rest.
extern const std::array<std::string_view, 90> noteNames;

/// "G" is worth 256 units, each letter down to "O" half the one before, and any other character 0.
constexpr int unitsOfLetter(char letter) {
    return letter >= 'G' && letter <= 'O' ? 256 >> (letter - 'G') : 0;
}

/// The duration letters for a number of units, largest first.
std::string GetDurationStr(int units);
