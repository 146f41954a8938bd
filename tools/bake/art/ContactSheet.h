#pragma once

#include "jobs/Source.h"

namespace bake {

/// Draws a manifest's pictures and frames whose path contains `wanted`, each above its path and size.
void writeContactSheet(const fs::path& sources, const fs::path& manifest, const fs::path& output,
                       std::string_view wanted);

}  // namespace bake
