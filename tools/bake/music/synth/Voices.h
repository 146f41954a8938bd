#pragma once

#include "music/Performance.h"
#include "music/Sound.h"

// The baker's own instruments, for the styles whose sound was never sampled: synthesizers and drum machines.
//  - A note is rendered on its own, from its start to the end of its release, and added; nothing is shared between
//    notes except the glide of a voice that slides from one note to the next.
//  - Whatever looks random (unison phases, noise) comes from seeds that the notes themselves give, so that the same
//    performance always makes the same samples.
namespace bake {

enum VoiceId : int {
    kSawLead = 1,
    kSquareLead,
    kSupersaw,
    kPluck,
    kAnalogBass,
    kSubBass,
    kAcidBass,
    kReeseBass,
    kAnalogPad,
    kStringMachine,
    kFmBell,
    kChipPulse,
    kChipTriangle,
    kLofiKeys,
    kAnalogKit = 101,
    kDanceKit,
    kBreakbeatKit,
    kChipKit,
};

/// Overwrites `sound` with the track played on its voice, a kit's when the instrument is a kit.
void playVoice(const Track& track, Sound& sound);

void playSynth(const Track& track, Sound& sound);
void playDrumMachine(const Track& track, Sound& sound);

}  // namespace bake
