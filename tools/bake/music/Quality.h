#pragma once

#include "jobs/Source.h"

namespace bake {

/// Measures every baked song of `sources` as the player hears it, decoded from the MP3s under `build`, prints a table
/// and tells whether all passed:
///  - the lead's pitch class is the loudest under at least 90 % of its tiles, and with the lead and its guest silent
///    under fewer, or else the measure could not tell;
///  - at most 35 % of its 16-beat stretches are near copies of another (their band energies correlate above 0.95);
///  - -16 LUFS within 0.5, and true peaks at most -1 dBTP.
bool checkSongs(const fs::path& sources, const fs::path& build);

}  // namespace bake
