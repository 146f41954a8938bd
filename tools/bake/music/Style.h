#pragma once

#include <map>

#include "music/Notation.h"

namespace bake {

enum class Role { Bass, Chords, Arpeggio, Pad, Drum };

/// What one member of the band plays, over and over, in the sections whose energy is listed.
struct Pattern {
    Role role = Role::Drum;
    Instrument instrument;
    int drum = 0;
    std::string energies;
    std::string steps;  // a character a sixteenth, for one bar or several
};

struct Style {
    int barLength = 0;
    Instrument kit;
    std::vector<Pattern> patterns;
    /// The last sixteenths of every section: a drum, or none.
    std::vector<std::optional<int>> fill;
};

using Styles = std::map<std::string, Style>;

Styles readStyles(const fs::path& path);

}  // namespace bake
