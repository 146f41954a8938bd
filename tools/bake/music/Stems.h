#pragma once

#include "jobs/Source.h"

namespace bake {

/// Writes FOLDER/ID.wav for every song under `sources`: its lead alone, as the song plays it, for checking the charts
/// against what the player hears.
void writeLeads(const fs::path& sources, const fs::path& folder);

}  // namespace bake
