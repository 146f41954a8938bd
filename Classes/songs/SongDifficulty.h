#pragma once

#include <optional>

#include "app/ValueRange.h"

enum class SongDifficulty { Easy, Hard, Normal, Expert };

/// The stored difficulty codes.
inline constexpr ValueRange kDifficultyCodes{0, 4};

/// What a stored difficulty code stands for: 0 easy, 1 hard, 2 and 3 normal, 4 expert.
std::optional<SongDifficulty> songDifficultyOf(int code);

/// That of the player's current code.
std::optional<SongDifficulty> currentSongDifficulty();
