/*
 * Slides a short stretch of sound along a longer one and scores each offset by normalized
 * correlation, on mono samples decoded through SDL_mixer.
 */
#include "Matching.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <SDL_mixer.h>
#include <fmt/format.h>

#include "io/Files.h"

double likeness(const std::vector<float>& a, const std::vector<float>& b, long offset) {
    double dot = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double y = b[offset + i];
        dot += a[i] * y, aa += a[i] * a[i], bb += y * y;
    }
    // Silence on either side has no angle and counts as 0.
    return aa > 0 && bb > 0 ? dot / std::sqrt(aa * bb) : 0;
}

std::pair<long, double> bestPlace(const std::vector<float>& needle, const std::vector<float>& haystack, long from,
                                  long to) {
    from = std::max(from, 0L);
    // Keeps `likeness` inside the haystack: 1000 samples and a needle of 200 end at 800. Signed,
    // so a longer needle gives an empty search.
    to = std::min(to, static_cast<long>(haystack.size()) - static_cast<long>(needle.size()));
    // Below every cosine, so the first offset tried always replaces it; ties keep the earliest.
    std::pair<long, double> best{-1, -2};
    for (long offset = from; offset <= to; ++offset) {
        if (const double like = likeness(needle, haystack, offset); like > best.second) best = {offset, like};
    }
    return best;
}

std::vector<float> decodeMono(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(Files::fullPath(path).c_str());
    if (!chunk) throw std::runtime_error(fmt::format("cannot decode {}", path));
    // The device's format: two channels of 16 bits.
    const auto* frames = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    std::vector<float> samples(chunk->alen / 4);
    // Averages and scales at once: 16384 in both channels gives 0.5.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (frames[2 * i] + frames[2 * i + 1]) / 65536.0f;
    Mix_FreeChunk(chunk);
    return samples;
}
