/*
 * Measures how strong each frequency is in a short stretch of sound, by a radix-2 Fourier
 * transform in place. The stretch is mixed to mono and windowed, transformed, and reduced to the
 * absolute values of the lower half.
 */
#include "music/Spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace bake {
namespace {

void transform(std::vector<std::complex<float>>& values) {
    const size_t size = values.size();
    // Puts the values in bit-reversed order, as the passes below expect. `reversed` counts up with
    // its carry running downwards: for 8 values, 1, 2, 3 give 4, 2, 6. Swapping only when `index`
    // is the smaller keeps a pair from being swapped back.
    for (size_t index = 1, reversed = 0; index < size; ++index) {
        size_t bit = size >> 1;
        for (; (reversed & bit) != 0; bit >>= 1) {
            reversed ^= bit;
        }
        reversed ^= bit;
        if (index < reversed) {
            std::swap(values[index], values[reversed]);
        }
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(length);
        const std::complex<float> turn(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
        for (size_t start = 0; start < size; start += length) {
            std::complex<float> twiddle(1);
            for (size_t offset = 0; offset < length / 2; ++offset) {
                const std::complex<float> even = values[start + offset];
                const std::complex<float> odd = values[start + offset + length / 2] * twiddle;
                values[start + offset] = even + odd;
                values[start + offset + length / 2] = even - odd;
                twiddle *= turn;
            }
        }
    }
}

}  // namespace

std::vector<float> magnitudes(const Sound& sound, size_t first, size_t size) {
    std::vector<std::complex<float>> values(size);
    for (size_t offset = 0; offset < size && first + offset < sound.frames(); ++offset) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(offset) / size);
        const size_t frame = first + offset;
        // Both sides are averaged, so what is in opposite phase on the two cancels out.
        values[offset] = static_cast<float>(window) * (sound.channels[0][frame] + sound.channels[1][frame]) / 2;
    }
    transform(values);
    // The input is real, so the upper half would only mirror the lower.
    std::vector<float> result(size / 2);
    for (size_t bin = 0; bin < result.size(); ++bin) {
        result[bin] = std::abs(values[bin]);
    }
    return result;
}

}  // namespace bake
