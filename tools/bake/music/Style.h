#pragma once

#include <map>

#include "music/Notation.h"

namespace bake {

enum class SectionKind;

enum class Role { Bass, Chords, Arpeggio, Pad, Drum };

/// What one member of the band plays, over and over, in the sections of the kinds listed.
struct Pattern {
    Role role = Role::Drum;
    Instrument instrument;
    int drum = 0;
    std::string kinds;  // letters of "ivcblko": intro, verse, chorus, bridge, last chorus, break, outro
    std::string steps;  // a character a sixteenth, for one bar or several

    bool playsIn(SectionKind kind) const;
};

/// Where a fill falls: before a chorus, at the end of a phrase, before the bridge, at the end of the song.
enum class FillKind { Chorus, Phrase, Bridge, Ending };

/// A drum a sixteenth, or none.
using Fill = std::vector<std::optional<int>>;

struct Style {
    int barLength = 0;
    Instrument kit;
    /// The band makes way for the kick, as dance music does.
    bool ducks = false;
    std::vector<Pattern> patterns;
    std::map<FillKind, Fill> fills;
    /// Rises through the last bars of a break; none if unset.
    std::optional<Instrument> riser;
};

using Styles = std::map<std::string, Style>;

Styles readStyles(const fs::path& path);

}  // namespace bake
