/*
 * All calls share one Mersenne Twister, so the order of calls matters as much as the seed.
 */
#include "core/Random.h"

#include <random>

namespace Random {
namespace {

std::mt19937& engine() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint32_t value) {
    engine().seed(value);
}

int between(int low, int high) {
    return high <= low ? low : std::uniform_int_distribution(low, high)(engine());
}

float unit() {
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(engine()() >> 8) / (1 << 24);
}

float real(float low, float high) {
    return low + (high - low) * unit();
}

}  // namespace Random
