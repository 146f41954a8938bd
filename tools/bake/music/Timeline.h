#pragma once

#include "music/Score.h"

// A score's form, written out from tick 0. The chart and the band both read it, so they cannot disagree.
namespace bake {

struct Section {
    SectionKind kind = SectionKind::Verse;
    /// How many sections of the same kind came before this one: what varies from pass to pass.
    int pass = 0;
    int start = 0;
    int end = 0;
    bool hasGuest = false;
    /// The lead, upbeat included.
    std::vector<Note> notes;

    bool isTune() const { return !notes.empty(); }
};

struct Timeline {
    /// The closing chord is struck where the last one ends.
    std::vector<Section> sections;
    std::vector<ChordChange> chords;
    int barLength = 0;

    int end() const { return sections.back().end; }
    const Chord& chordAt(int tick) const;
    /// The first change after `tick`, or the end.
    int nextChange(int tick) const;
    /// The bar in which `tick` lies, counted from the start of its section.
    int barOf(const Section& section, int tick) const { return (tick - section.start) / barLength; }
};

Timeline layOut(const Score& score);

}  // namespace bake
