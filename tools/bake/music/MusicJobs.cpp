#include "music/MusicJobs.h"

namespace bake {

void planMusic(Plan&) {}

}  // namespace bake
