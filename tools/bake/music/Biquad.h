/*
 * Filters a signal one sample at a time. The static functions work out the coefficients for a
 * shape, and the call operator applies them while carrying two values from sample to sample. That
 * memory belongs to one signal, so each channel needs its own filter, fed in order.
 */
#pragma once

#include <cmath>
#include <numbers>

#include "music/Sound.h"

namespace bake {

/// A second-order filter, direct form II transposed; the shapes follow the well-known equalizer formulas.
struct Biquad {
    // The defaults pass the input through unchanged.
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double first = 0;
    double second = 0;

    double operator()(double in) {
        const double out = b0 * in + first;
        // Reads `second` before the next line replaces it; swapping the two would mix samples of
        // different times.
        first = b1 * in - a1 * out + second;
        second = b2 * in - a2 * out;
        return out;
    }

    static Biquad highPass(double hertz, double q = std::numbers::sqrt2 / 2) {
        const auto [cosine, alpha] = angle(hertz, q);
        return normalised(1 + alpha, (1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, -2 * cosine, 1 - alpha);
    }

    static Biquad lowPass(double hertz, double q = std::numbers::sqrt2 / 2) {
        const auto [cosine, alpha] = angle(hertz, q);
        return normalised(1 + alpha, (1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, -2 * cosine, 1 - alpha);
    }

    static Biquad peak(double hertz, double decibels, double q) {
        const auto [cosine, alpha] = angle(hertz, q);
        // Half the gain in decibels, since it is applied in both numerator and denominator: 6 dB
        // gives about 1.41, and 2 at the centre. With 0 dB both sides are equal and nothing
        // changes.
        const double a = std::pow(10, decibels / 40);
        return normalised(1 + alpha / a, 1 + alpha * a, -2 * cosine, 1 - alpha * a, -2 * cosine, 1 - alpha / a);
    }

    static Biquad highShelf(double hertz, double decibels) {
        const double a = std::pow(10, decibels / 40);
        const auto [cosine, alpha] = angle(hertz, std::numbers::sqrt2 / 2);
        const double root = 2 * std::sqrt(a) * alpha;
        return normalised((a + 1) - (a - 1) * cosine + root, a * ((a + 1) + (a - 1) * cosine + root),
                          -2 * a * ((a - 1) + (a + 1) * cosine), a * ((a + 1) + (a - 1) * cosine - root),
                          2 * ((a - 1) - (a + 1) * cosine), (a + 1) - (a - 1) * cosine - root);
    }

private:
    struct Angle {
        double cosine, alpha;
    };

    // Frequencies belong between 0 and half the sample rate; at either end alpha vanishes.
    static Angle angle(double hertz, double q) {
        const double omega = 2 * std::numbers::pi * hertz / kSampleRate;
        return {std::cos(omega), std::sin(omega) / (2 * q)};
    }

    static Biquad normalised(double a0, double b0, double b1, double b2, double a1, double a2) {
        return {.b0 = b0 / a0, .b1 = b1 / a0, .b2 = b2 / a0, .a1 = a1 / a0, .a2 = a2 / a0};
    }
};

}  // namespace bake
