#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

inline size_t toFrames(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

/// Stereo samples; full scale is 1.
struct Sound {
    std::array<std::vector<float>, 2> channels;

    explicit Sound(size_t frames) : channels{std::vector<float>(frames), std::vector<float>(frames)} {}
    size_t frames() const { return channels[0].size(); }
};

float decibelsToGain(double decibels);
/// Gated, K-weighted loudness in LUFS; none for silence.
std::optional<double> measureLoudness(const Sound& sound);

/// Adds `source`, which is as long as `target`.
void mixInto(Sound& target, const Sound& source, float gain, double pan = 0);
/// Adds the reverberation of `send`, without `send` itself.
void reverberateInto(Sound& target, const Sound& send);
void fade(Sound& sound, double inSeconds, double outSeconds);
Sound excerpt(const Sound& sound, double start, double seconds);

}  // namespace bake
