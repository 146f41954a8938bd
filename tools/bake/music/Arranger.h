#pragma once

#include "music/Performance.h"
#include "music/Timeline.h"

namespace bake {

/// Sets a timeline for the band of the score's style. A section's energy picks the patterns and the dynamics; the
/// highest adds a second voice under the lead. Every section ends in a fill, and the song in a held chord.
Performance arrange(const Score& score, const Timeline& timeline);

}  // namespace bake
