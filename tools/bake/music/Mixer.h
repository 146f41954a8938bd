#pragma once

#include "music/Performance.h"
#include "music/Sound.h"

// The desk that the tracks meet at.
//  - Each track is shaped by its part: a high-pass that keeps the low end for the bass and the kick, and a pocket
//    around 2.5 kHz that the accompaniment leaves for the lead to sing in.
//  - The band breathes with the lead: every part but the lead and the effects falls away for a moment before each of
//    the lead's attacks and is back as the note strikes, so that no tail runs on over a tile's note.
//  - Two sends: a hall, and an echo that repeats on the dotted eighth and bounces between the sides.
//  - With ducking, everything but the drums dips under each kick and swells back before the next.
//  - A gentle bus compressor glues the mix; loudness comes after, on the master.
namespace bake {

class Mixer {
public:
    Mixer(const Performance& performance, size_t frames);

    /// Shapes `take` in place, then mixes it in at `gain` with its placement.
    void add(const Track& track, Sound& take, float gain);
    Sound finish();

private:
    const Performance& mPerformance;
    std::vector<float> mBreaths;
    Sound mDrums;
    Sound mMusic;
    Sound mReverb;
    Sound mDelay;
};

/// The gain under the kicks of a performance that ducks, frame by frame: 1 away from any kick.
std::vector<float> duckingGains(const Performance& performance, size_t frames);

}  // namespace bake
