// The shared random engine: the same seed gives the same run.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Random {

void seed(std::uint32_t value);

/// Uniform with both ends included; `low` when the range is empty.
int between(int low, int high);

/// Uniform in [0, 1).
float unit();

/// Uniform in [low, high).
float real(float low, float high);

/// One of `items`, which must not be empty.
template <class Items>
auto pick(const Items& items) {
    return *std::next(std::begin(items), between(0, static_cast<int>(std::size(items)) - 1));
}

template <class Items>
void shuffle(Items& items) {
    for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[between(0, i)]);
}

}  // namespace Random
