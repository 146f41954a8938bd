#pragma once

#include <vector>

#include "music/Sound.h"

// What a stretch of sound holds, frequency by frequency, for the checks and pictures of the songs.
namespace bake {

/// The magnitudes of `size` (a power of two) frames of both sides from `first`, under a Hann window: size / 2 bins,
/// bin `k` at k * kSampleRate / size Hz. Frames past the end count as silence.
std::vector<float> magnitudes(const Sound& sound, size_t first, size_t size);

inline double binHertz(size_t bin, size_t size) {
    return static_cast<double>(bin) * kSampleRate / static_cast<double>(size);
}

}  // namespace bake
