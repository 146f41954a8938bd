#pragma once

#include "jobs/Plan.h"

namespace bake {

/// Songs, their charts and catalogue, and sound effects.
void planMusic(Plan& plan);

}  // namespace bake
