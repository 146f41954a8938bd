#pragma once

#include "music/Performance.h"

namespace bake {

struct Effect {
    Location where;
    std::string path;
    Performance performance;
};

/// A line each: PATH LOUDNESS STEP-MS RING-MS, then the voices, each after a '|'.
std::vector<Effect> readEffects(const fs::path& manifest);

}  // namespace bake
