#pragma once

#include "music/Chart.h"

namespace bake {

/// The song list's lines, each with its line feed.
std::string catalogueHeader();
std::string catalogueRow(int index, const Score& score, const std::vector<Tile>& tiles);

}  // namespace bake
