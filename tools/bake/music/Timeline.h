#pragma once

#include "music/Score.h"

// A score's form, written out from tick 0. The chart and the band both read it, so they cannot disagree.
namespace bake {

struct Section {
    enum class Kind { Intro, Tune, Break, Outro };

    Kind kind = Kind::Tune;
    int start = 0;
    int end = 0;
    int energy = 1;
    bool hasGuest = false;
    /// The lead, upbeat included.
    std::vector<Note> notes;
};

struct Timeline {
    /// The closing chord is struck where the last one ends.
    std::vector<Section> sections;
    std::vector<ChordChange> chords;

    int end() const { return sections.back().end; }
    const Chord& chordAt(int tick) const;
    /// The first change after `tick`, or the end.
    int nextChange(int tick) const;
};

Timeline layOut(const Score& score);

}  // namespace bake
