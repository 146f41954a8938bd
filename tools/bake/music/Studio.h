#pragma once

#include "jobs/Plan.h"
#include "music/Performance.h"
#include "music/Sound.h"

namespace bake {

/// Plays each track on the sound font, mixes them, and brings the mix to its loudness without clipping.
/// Threads may record at the same time.
Sound record(const Performance& performance, const Location& where);
/// The tracks of one part alone, such as "lead", through the same chain.
Sound recordPart(const Performance& performance, std::string_view part, const Location& where);
/// Everything but the lead and the guest who doubles it.
Sound recordAccompaniment(const Performance& performance, const Location& where);
/// Covers all that decides the sound, and the studio's own version.
Hash fingerprint(const Performance& performance);

}  // namespace bake
