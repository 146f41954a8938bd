#pragma once

#include "music/Performance.h"
#include "music/Sound.h"

namespace bake {

/// Plays each track on the sound font, mixes them, and brings the mix to its loudness without clipping.
/// Threads may record at the same time.
Sound record(const Performance& performance, const Location& where);

}  // namespace bake
