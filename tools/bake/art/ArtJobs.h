#pragma once

#include "jobs/Plan.h"

namespace bake {

/// Everything that the manifests art/**/*.art describe. Plan it last: it checks that the pictures it names exist.
void planArt(Plan& plan);

}  // namespace bake
