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
    double delay = 0;  // the send to the echo, which repeats in time with the song
};

struct Track {
    Instrument instrument;
    Placement placement;
    std::vector<Stroke> strokes;
    /// What the track is to the song: "lead", "guest", "counter", "harmony", "bass", "chords", "arpeggio", "pad",
    /// "drums" or "fx". The studio shapes and places each by it.
    std::string part;
};

struct Performance {
    std::vector<Track> tracks;
    double seconds = 0;
    double fadeSeconds = 0;
    double loudness = 0;  // LUFS
    double tempo = 0;     // quarter notes a minute, for the echo and the ducking; 0 when the sound has no beat
    /// The whole mix ducks under each kick of the drums, as dance music does.
    bool duck = false;
};

}  // namespace bake
