#pragma once

#include "jobs/Source.h"

namespace bake {

/// Writes FOLDER/ID.wav for every song under `sources`: its lead alone, as the song plays it, for checking the charts
/// against what the player hears.
void writeLeads(const fs::path& sources, const fs::path& folder);

/// Plays an instrument or a kit by itself, mixed and mastered as a song: a kit strikes each drum in turn, a second
/// apart in the order of `drumNames`, and an instrument plays a rising arpeggio, a chord and a slide.
void writeDemo(std::string_view name, const fs::path& output);

}  // namespace bake
