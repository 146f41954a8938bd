#pragma once

#include "music/Timeline.h"

namespace bake {

struct Tile {
    int start = 0;
    int length = 0;
    int key = 0;
    size_t section = 0;
    /// A sound name; on an excellent chart, the column's letter and the special kind.
    std::string name;
};

/// A held note makes a long tile, which ends early enough to leave time for the way to the next.
int tileLength(const Note& note);

/// A tile for each note of the lead but the quickest ornaments. Never empty.
std::vector<Tile> chooseTiles(const Score& score, const Timeline& timeline);

/// The chart file: one chapter, with a period for each section that has tiles.
std::string writeChart(const Score& score, const std::vector<Tile>& tiles);

}  // namespace bake
