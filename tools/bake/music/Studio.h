#pragma once

#include "jobs/Plan.h"
#include "music/Performance.h"
#include "music/Sound.h"

// The studio: each track is played on the sound font or on one of the baker's own voices, shaped and placed on the
// desk by its part, and the mix is mastered. Threads may record at the same time, and the same performance always
// makes the same samples.
namespace bake {

/// A whole song, mastered to its loudness with true peaks at most -1 dBTP once coded as MP3.
Sound record(const Performance& performance, const Location& where);
/// The tracks of one part alone, such as "lead", through the same desk; brought to the loudness but not checked as
/// MP3, since it is only ever measured.
Sound recordPart(const Performance& performance, std::string_view part, const Location& where);
/// Everything but the lead and the guest who doubles it.
Sound recordAccompaniment(const Performance& performance, const Location& where);
/// Covers all that decides the sound, and the studio's own version.
Hash fingerprint(const Performance& performance);

}  // namespace bake
