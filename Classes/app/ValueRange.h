// The values that a number read from outside the program may take: from a save, a cloud text, an account document or
// a table that an update brought. Each reader brings what it reads into its range once, as it reads it, so that
// nothing after it meets a value that an edited or hostile file made up, and no sum, tag or index built on one can
// overflow.
#pragma once

#include <algorithm>
#include <limits>

struct ValueRange {
    double low = std::numeric_limits<int>::min();
    double high = std::numeric_limits<int>::max();

    /// `value`, or the nearer end of the range when it lies outside.
    template <class T>
    T bring(T value) const {
        return static_cast<T>(std::clamp(static_cast<double>(value), low, high));
    }
};

/// A count of things or of times, a score or a number of tiles: room enough to go on counting without overflow.
inline constexpr ValueRange kCountRange{0, 1'000'000'000};
