#include "music/Master.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <ebur128.h>
#include <fmt/format.h>

#include "music/SoundFile.h"

namespace bake {
namespace {

/// Rounds of encoding and measuring before a song is given up as impossible to master.
constexpr int kRounds = 5;
constexpr double kLoudnessTolerance = 0.15;
/// The first guess at what MP3 coding adds to the peaks.
constexpr double kCodingOvershoot = 0.8;

/// The largest magnitude between each sample and the next, found by windowed-sinc interpolation at three points
/// in between; it errs a little low, which the check on the decoded file makes up for.
std::vector<float> truePeaks(const Sound& sound) {
    constexpr int kPhases = 4;
    constexpr int kTaps = 12;
    static const auto kernel = [] {
        std::array<std::array<float, 2 * kTaps>, kPhases> table{};
        for (int phase = 1; phase < kPhases; ++phase) {
            const double offset = static_cast<double>(phase) / kPhases;
            for (int tap = 0; tap < 2 * kTaps; ++tap) {
                const double x = tap - kTaps + 1 - offset;
                const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTaps);
                table[phase][tap] = static_cast<float>(sinc * window);
            }
        }
        return table;
    }();
    const size_t frames = sound.frames();
    std::vector<float> peaks(frames);
    for (const std::vector<float>& samples : sound.channels) {
        for (size_t frame = 0; frame < frames; ++frame) {
            float peak = std::abs(samples[frame]);
            if (frame + 1 >= kTaps && frame + kTaps < frames) {
                for (int phase = 1; phase < kPhases; ++phase) {
                    float value = 0;
                    for (int tap = 0; tap < 2 * kTaps; ++tap) {
                        value += kernel[phase][tap] * samples[frame + 1 + tap - kTaps];
                    }
                    peak = std::max(peak, std::abs(value));
                }
            }
            peaks[frame] = std::max(peaks[frame], peak);
        }
    }
    return peaks;
}

/// Applies `gain`, easing it down ahead of each peak that would pass `ceiling` and back up after. Nothing is delayed.
void limit(Sound& sound, float gain, float ceiling) {
    const std::vector<float> peaks = truePeaks(sound);
    const float attackStep = gain / (0.005f * kSampleRate);
    const float releaseStep = gain / (0.12f * kSampleRate);
    std::vector<float> gains(sound.frames());
    float current = gain;
    for (size_t frame = gains.size(); frame-- > 0;) {
        const float peak = std::max(peaks[frame], 1e-9f);
        // The peak lies between this sample and the next, so both must be low enough.
        const float allowed = std::min(ceiling / peak, frame + 1 < gains.size() ? gains[frame + 1] + attackStep : gain);
        gains[frame] = current = std::min({gain, allowed, current + attackStep});
    }
    current = gains.empty() ? gain : gains[0];
    for (size_t frame = 0; frame < gains.size(); ++frame) {
        current = std::min(gains[frame], current + releaseStep);
        sound.channels[0][frame] *= current;
        sound.channels[1][frame] *= current;
    }
}

/// Sounds shorter than the standard's 400 ms block are measured on shorter blocks.
double loudnessOf(const Programme& programme, const Sound& sound) {
    if (std::isfinite(programme.loudness)) {
        return programme.loudness;
    }
    return measureLoudness(sound).value_or(programme.loudness);
}

}  // namespace

Programme measureProgramme(const Sound& sound) {
    const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(
        ebur128_init(2, kSampleRate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
        [](ebur128_state* pointer) { ebur128_destroy(&pointer); });
    constexpr size_t kBlock = 1 << 14;
    std::vector<float> interleaved(2 * kBlock);
    for (size_t first = 0; first < sound.frames(); first += kBlock) {
        const size_t count = std::min(kBlock, sound.frames() - first);
        for (size_t frame = 0; frame < count; ++frame) {
            interleaved[2 * frame] = sound.channels[0][first + frame];
            interleaved[2 * frame + 1] = sound.channels[1][first + frame];
        }
        ebur128_add_frames_float(state.get(), interleaved.data(), count);
    }
    Programme programme{.loudness = -std::numeric_limits<double>::infinity()};
    ebur128_loudness_global(state.get(), &programme.loudness);
    double peak = 0;
    for (unsigned side = 0; side < 2; ++side) {
        double sidePeak = 0;
        ebur128_true_peak(state.get(), side, &sidePeak);
        peak = std::max(peak, sidePeak);
    }
    programme.truePeak = 20 * std::log10(std::max(peak, 1e-9));
    return programme;
}

void master(Sound& sound, double loudness, double ceiling, bool asMp3, const Location& where) {
    const Sound mix = sound;
    const double raw = loudnessOf(measureProgramme(mix), mix);
    if (!std::isfinite(raw)) {
        throw Error(where, "the mix is silent");
    }
    double gain = loudness - raw;
    double limit = ceiling - (asMp3 ? kCodingOvershoot : 0.2);
    for (int round = 0; round < kRounds; ++round) {
        sound = mix;
        bake::limit(sound, decibelsToGain(gain), decibelsToGain(limit));
        // A click of a few frames is over before the decoder has filled its buffers; its margin is the first guess.
        const bool decode = asMp3 && sound.frames() > kSampleRate;
        const Sound heard = decode ? decodeMp3(encodeMp3(sound, where), where) : sound;
        const Programme got = measureProgramme(heard);
        const double loudnessError = loudness - loudnessOf(got, heard);
        const double peakError = got.truePeak - (decode || !asMp3 ? ceiling : limit);
        if (std::abs(loudnessError) <= kLoudnessTolerance && peakError <= -0.05) {
            return;
        }
        gain += loudnessError;
        limit -= std::max(peakError + 0.1, 0.0);
    }
    throw Error(where, fmt::format("cannot reach {} LUFS with peaks under {} dBTP", loudness, ceiling));
}

}  // namespace bake
