#pragma once

#include "jobs/Source.h"
#include "music/Sound.h"

// The last stage: loudness by the broadcast standard, and a limiter that watches the peaks between samples too.
// A song is checked as the player gets it, decoded from its MP3, whose coding adds peaks of its own.
namespace bake {

struct Programme {
    double loudness = 0;  // integrated, LUFS
    double truePeak = 0;  // dBTP
};

/// Measured with four-times oversampling for the peak; silence has a loudness of minus infinity.
Programme measureProgramme(const Sound& sound);

/// Brings `sound` to `loudness` with its true peak at most `ceiling`, once encoded as MP3 when `asMp3`.
void master(Sound& sound, double loudness, double ceiling, bool asMp3, const Location& where);

}  // namespace bake
