#pragma once

#include "jobs/Source.h"

namespace bake {

/// One row a file: its spectrogram, on a scale of notes from 30 Hz to 16 kHz, with its name above. The files are MP3s
/// or the baker's WAVs.
void writeSpectrogramSheet(const std::vector<fs::path>& files, const fs::path& output);

}  // namespace bake
