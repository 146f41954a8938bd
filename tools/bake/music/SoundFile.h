#pragma once

#include "jobs/Source.h"
#include "music/Sound.h"

namespace bake {

/// WAV or MP3, by the extension. An MP3 names its encoder's delay, so that a decoder starts at the first sample.
void writeSound(const fs::path& path, const Sound& sound);

std::string encodeMp3(const Sound& sound, const Location& where);
/// Starts at the first sample that was encoded, as the game's player does.
Sound decodeMp3(std::string_view bytes, const Location& where);

}  // namespace bake
