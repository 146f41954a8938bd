#pragma once

#include "music/Notation.h"

// What is to be heard, in seconds: all that the studio needs to make a sound file.
namespace bake {

struct Stroke {
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
};

/// Instruments differ widely in volume, so each track is measured and then brought to its place in the mix.
struct Placement {
    double level = 0;  // in dB against the other tracks, while it plays
    double pan = 0;    // -1 left to 1 right
    double reverb = 0;
};

struct Track {
    Instrument instrument;
    Placement placement;
    std::vector<Stroke> strokes;
};

struct Performance {
    std::vector<Track> tracks;
    double seconds = 0;
    double fadeSeconds = 0;
    double loudness = 0;  // LUFS
};

}  // namespace bake
