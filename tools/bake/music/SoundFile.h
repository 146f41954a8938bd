#pragma once

#include "jobs/Source.h"
#include "music/Sound.h"

namespace bake {

/// WAV or MP3, by the extension. An MP3 names its encoder's delay, so that a decoder starts at the first sample.
void writeSound(const fs::path& path, const Sound& sound);

}  // namespace bake
