#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "music/Sound.h"

// The pieces that the voices are made of. Oscillators are band-limited by correcting each jump of the waveform with a
// short polynomial step, so that high notes do not fold back into noise.
namespace bake::dsp {

constexpr double kTwoPi = 2 * std::numbers::pi;

/// Moves a phase of [0, 1) on by `step`, wrapping round.
inline void advance(double& phase, double step) {
    phase += step;
    phase -= std::floor(phase);
}

inline double keyToHertz(double key) {
    return 440 * std::exp2((key - 69) / 12);
}

/// The correction of a unit jump at phase 0, for a phase that advances by `step` each sample.
inline double blep(double phase, double step) {
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

inline double saw(double phase, double step) {
    return 2 * phase - 1 - blep(phase, step);
}

/// High for `duty` of each cycle.
inline double pulse(double phase, double step, double duty) {
    double fall = phase - duty;
    fall -= std::floor(fall);
    return (phase < duty ? 1 : -1) + blep(phase, step) - blep(fall, step);
}

inline double triangle(double phase) {
    return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
}

/// The sixteen steps of a sound chip's triangle, which give it its buzz.
inline double steppedTriangle(double phase) {
    return std::round(triangle(phase) * 7.5) / 7.5;
}

/// White noise from a seed.
class Noise {
public:
    explicit Noise(uint64_t seed) : mState(seed * 2654435761u + 0x9e3779b97f4a7c15ull) {}

    double operator()() {
        mState ^= mState << 13;
        mState ^= mState >> 7;
        mState ^= mState << 17;
        return static_cast<double>(mState >> 11) / static_cast<double>(1ull << 52) - 1;
    }

private:
    uint64_t mState;
};

/// A sound chip's noise: a 15-bit shift register clocked at `hertz`; short mode repeats after 93 steps and rings.
class ChipNoise {
public:
    ChipNoise(double hertz, bool isShort) : mStep(hertz / kSampleRate), mTap(isShort ? 6 : 1) {}

    double operator()() {
        mPhase += mStep;
        while (mPhase >= 1) {
            mPhase -= 1;
            const unsigned bit = (mRegister ^ (mRegister >> mTap)) & 1;
            mRegister = (mRegister >> 1) | (bit << 14);
        }
        return (mRegister & 1) != 0 ? 1 : -1;
    }

private:
    double mStep;
    unsigned mTap;
    unsigned mRegister = 1;
    double mPhase = 0;
};

/// A state-variable filter in its trapezoidal form: stable while its cutoff moves, with low, band and high outputs.
class Filter {
public:
    struct Out {
        double low, band, high;
    };

    /// `resonance` from 0 (none) towards 1 (self-oscillation).
    void tune(double hertz, double resonance) {
        const double g = std::tan(std::numbers::pi * std::clamp(hertz, 10.0, kSampleRate * 0.45) / kSampleRate);
        mK = 2 - 2 * std::clamp(resonance, 0.0, 0.98);
        mA1 = 1 / (1 + g * (g + mK));
        mA2 = g * mA1;
        mA3 = g * mA2;
    }

    Out operator()(double in) {
        const double v3 = in - mIc2;
        const double v1 = mA1 * mIc1 + mA2 * v3;
        const double v2 = mIc2 + mA2 * mIc1 + mA3 * v3;
        mIc1 = 2 * v1 - mIc1;
        mIc2 = 2 * v2 - mIc2;
        return {v2, v1, in - mK * v1 - v2};
    }

private:
    double mK = 2, mA1 = 0, mA2 = 0, mA3 = 0;
    double mIc1 = 0, mIc2 = 0;
};

/// Attack, decay, sustain and release, in seconds and a level. Its curve falls exponentially, as analog ones do.
struct Adsr {
    double attack = 0.005;
    double decay = 0.2;
    double sustain = 1;
    double release = 0.1;

    /// The level at `time` after the start of a note held for `held`.
    double at(double time, double held) const {
        const auto holding = [&](double t) {
            if (t < attack) {
                return t / attack;
            }
            return sustain + (1 - sustain) * std::exp(-(t - attack) / std::max(decay, 1e-4) * 3);
        };
        if (time < held) {
            return holding(time);
        }
        return holding(held) * std::exp(-(time - held) / std::max(release, 1e-4) * 4.6);
    }
    /// When the level has fallen below a thousandth.
    double length(double held) const { return held + release * 1.5; }
};

/// Soft clipping that keeps small signals as they are.
inline double saturate(double in, double drive) {
    return drive <= 0 ? in : std::tanh(in * drive) / std::tanh(drive);
}

inline float velocityGain(int velocity) {
    const double share = std::clamp(velocity, 1, 127) / 127.0;
    return static_cast<float>(share * share);
}

}  // namespace bake::dsp
