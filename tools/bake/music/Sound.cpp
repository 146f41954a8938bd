/*
 * Does the basic arithmetic on stereo buffers: loudness, mixing, reverberation, fades and cuts.
 * Loudness runs each side through two filters, sums the power of both in blocks of 0.2 s and
 * averages twice, the second time without the blocks far below the first average. Reverberation
 * sends each side through a hall of its own, made of delay lines. Filters and halls carry state
 * from sample to sample, so a call makes fresh ones and feeds them in order of time.
 */
#include "music/Sound.h"

#include <algorithm>
#include <cmath>

#include "music/Biquad.h"

namespace bake {
namespace {

/// Keeps the tails of filters out of the denormal range, where arithmetic is very slow.
constexpr float kHum = 1e-12f;

// The two stages of ITU-R BS.1770's K-weighting, at 44.1 kHz.
constexpr Biquad kHighShelf = {
    .b0 = 1.53084123, .b1 = -2.65098000, .b2 = 1.16907908, .a1 = -1.66365511, .a2 = 0.71259543};
constexpr Biquad kHighPass = {.b0 = 1, .b1 = -2, .b2 = 1, .a1 = -1.98916967, .a2 = 0.98919904};

std::optional<double> meanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        if (power > gate) {
            sum += power;
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

// A ring of fixed length, at least 1: `out` gives the sample pushed that many pushes ago, and
// `push` overwrites the same slot, so read before pushing.
class DelayLine {
public:
    explicit DelayLine(size_t frames) : mSamples(frames) {}

    float out() const { return mSamples[mPosition]; }
    void push(float sample) {
        mSamples[mPosition] = sample;
        mPosition = mPosition + 1 == mSamples.size() ? 0 : mPosition + 1;
    }

private:
    std::vector<float> mSamples;
    size_t mPosition = 0;
};

/// A small hall after Schroeder: damped combs side by side, then all-pass filters in a row.
class Hall {
public:
    explicit Hall(size_t stretch) {
        // The shortest comb answers after 1229 frames, about 28 ms. No length is a multiple of
        // another, which keeps the echoes from piling up on the same frames.
        for (const size_t frames : {1229, 1361, 1499, 1627, 1777, 1931}) {
            mCombs.push_back({DelayLine(frames + stretch)});
        }
        for (const size_t frames : {587, 379, 197}) {
            mDiffusers.emplace_back(frames + stretch);
        }
    }

    float operator()(float in) {
        float out = 0;
        for (Comb& comb : mCombs) {
            out += comb.line.out();
            // A low-pass inside the loop, so that highs die away faster than lows with each round.
            // The feedback must stay below 1, or the echoes would grow.
            comb.damped += (comb.line.out() - comb.damped) * kBrightness;
            comb.line.push(in + comb.damped * kFeedback + kHum);
        }
        for (DelayLine& diffuser : mDiffusers) {
            const float fed = out + diffuser.out() * kDiffusion;
            out = diffuser.out() - fed * kDiffusion;
            diffuser.push(fed);
        }
        return out * kOutputGain;
    }

private:
    struct Comb {
        DelayLine line;
        float damped = 0;
    };

    static constexpr float kFeedback = 0.82f;
    static constexpr float kBrightness = 0.6f;
    static constexpr float kDiffusion = 0.6f;
    static constexpr float kOutputGain = 0.27f;

    std::vector<Comb> mCombs;
    std::vector<DelayLine> mDiffusers;
};

}  // namespace

float decibelsToGain(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

std::optional<double> measureLoudness(const Sound& sound) {
    // Shorter blocks than the standard's 400 ms, which is longer than a click.
    constexpr size_t kBlock = kSampleRate / 5;
    constexpr double kSilence = 1e-9;
    constexpr double kRelativeGate = 0.1;
    // The extra block takes the frames left over: of 10000 frames, 8820 go to block 0 and 1180 to
    // block 1, whose power is still divided by 8820.
    std::vector<double> powers(sound.frames() / kBlock + 1);
    for (const std::vector<float>& samples : sound.channels) {
        Biquad shelf = kHighShelf;
        Biquad highPass = kHighPass;
        for (size_t frame = 0; frame < samples.size(); ++frame) {
            // The high-pass takes out anything constant, as its b coefficients add up to 0, so the
            // second hum must alternate in sign to stay in its state.
            const double weighted = highPass(shelf(samples[frame] + kHum) + (frame % 2 == 0 ? kHum : -kHum));
            powers[frame / kBlock] += weighted * weighted / kBlock;
        }
    }
    const std::optional<double> audible = meanAbove(powers, kSilence);
    if (!audible) {
        return std::nullopt;
    }
    // The second average cannot be empty: the loudest block is at least as strong as the first
    // average, and so above a tenth of it, which is 10 dB down.
    return -0.691 + 10 * std::log10(*meanAbove(powers, *audible * kRelativeGate));
}

void mixInto(Sound& target, const Sound& source, float gain, double pan) {
    for (size_t side = 0; side < 2; ++side) {
        // The squares of both gains have the same sum at any pan, so a source keeps its power as
        // it moves: pan 0 gives 1 and 1, pan 1 gives 0 and 1.41. Beyond -1 to 1 the root is NaN.
        const float sideGain = gain * static_cast<float>(std::sqrt(side == 0 ? 1 - pan : 1 + pan));
        for (size_t frame = 0; frame < target.frames(); ++frame) {
            target.channels[side][frame] += source.channels[side][frame] * sideGain;
        }
    }
}

void reverberateInto(Sound& target, const Sound& send) {
    constexpr size_t kStereoSpread = 31;
    for (size_t side = 0; side < 2; ++side) {
        Hall hall(side * kStereoSpread);
        for (size_t frame = 0; frame < target.frames(); ++frame) {
            target.channels[side][frame] += hall(send.channels[side][frame]);
        }
    }
}

void fade(Sound& sound, double inSeconds, double outSeconds) {
    const size_t in = std::min(toFrames(inSeconds), sound.frames());
    const size_t out = std::min(toFrames(outSeconds), sound.frames());
    for (std::vector<float>& samples : sound.channels) {
        // With 4 frames the factors are 0, 0.25, 0.5 and 0.75. A fade of no length skips its loop,
        // and with it the division by 0.
        for (size_t frame = 0; frame < in; ++frame) {
            samples[frame] *= static_cast<float>(frame) / static_cast<float>(in);
        }
        for (size_t frame = 0; frame < out; ++frame) {
            samples[samples.size() - 1 - frame] *= static_cast<float>(frame) / static_cast<float>(out);
        }
    }
}

Sound excerpt(const Sound& sound, double start, double seconds) {
    // A start past the end gives an empty part.
    const size_t first = std::min(toFrames(start), sound.frames());
    Sound part(std::min(toFrames(seconds), sound.frames() - first));
    for (size_t side = 0; side < 2; ++side) {
        std::copy_n(sound.channels[side].data() + first, part.frames(), part.channels[side].data());
    }
    return part;
}

}  // namespace bake
