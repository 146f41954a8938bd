/*
 * Builds the song list as comma-separated text, a header of column names and then a row for a
 * song. catalogueRow works out the rating, the prices and the counts from the score and its tiles,
 * files them in two maps keyed by column name, and walks kColumns to lay them out. The header uses
 * the same array, so names and cells keep one order. Tiles must be in time order, and there must
 * be at least one, because the rating reads the first and the last.
 */
#include "music/Catalogue.h"

#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

// clang-format off
constexpr std::array<std::string_view, 47> kColumns = {
    "index", "id", "name", "lock_type", "unlock_val", "tiles", "max_score", "bpm", "icon", "hard_type",
    "mall", "all", "author", "manufacturer", "short_tiles", "short_score", "facebook", "youtube", "twitter", "instagram",
    "is_download", "is_get", "is_hot", "easy_bpm", "hard_bpm", "complete_is_get", "is_excellent", "is_new",
    "hard_is_get", "plus_unlock_val",
    "hard_unlock_val", "expert_is_get", "expert_unlock_val", "expert_bpm", "soundcloud", "spotify", "is_lock",
    "lock_time", "lock_value", "lock_spend",
    "is_hard", "is_must", "stone_interval", "is_vip", "unlock_value", "is_ad_unlock", "is_removed",
};
// clang-format on

constexpr int kUnlockedByCoins = 1;
constexpr int kNoCountdown = -1;
constexpr int kHardest = 3;
constexpr int kCoinsPerRating = 100;
// How fast each rank's rows fall, against the song's own tempo. The top rank tests the hand: a tile is in sight for
// about a quarter of a second, so a practised player's reaction and speed decide whether the run lasts.
constexpr double kEasySpeed = 0.8;
constexpr double kHardSpeed = 1.1;
constexpr double kExpertSpeed = 3.2;

// Scores the first `count` tiles, which must not be more than there are. A tile of up to an eighth
// is worth 1, a longer one 1 more than its length in eighths, rounded up: three eighths give 4.
int points(const std::vector<Tile>& tiles, size_t count) {
    int sum = 0;
    for (size_t index = 0; index < count; ++index) {
        const int length = tiles[index].length;
        sum += length <= kEighth ? 1 : 1 + (length + kEighth - 1) / kEighth;
    }
    return sum;
}

/// The short version ends with the section in which half of the tiles have passed.
size_t shortCount(const std::vector<Tile>& tiles) {
    // Half is rounded up, so a single tile counts as 1 and the look back at count - 1 stays in
    // range.
    size_t count = (tiles.size() + 1) / 2;
    // Relies on a section's tiles lying side by side. With ten tiles the count starts at 5; if
    // tiles 3 to 7 share a section, it ends at 8.
    while (count < tiles.size() && tiles[count].section == tiles[count - 1].section) {
        ++count;
    }
    return count;
}

int rating(const Score& score, const std::vector<Tile>& tiles) {
    // Timed from the first tile's start to the last one's end, so a silent lead-in does not lower
    // the density.
    const double seconds = score.seconds(tiles.back().start + tiles.back().length - tiles.front().start);
    const double tilesPerSecond = static_cast<double>(tiles.size()) / seconds;
    // The bounds belong to the harder side: 60 tiles in 30 seconds make exactly 2 a second, which
    // rates 2.
    return tilesPerSecond < 2 ? 1 : tilesPerSecond < 2.7 ? 2 : kHardest;
}

}  // namespace

std::string catalogueHeader() {
    return fmt::format("{}\n", fmt::join(kColumns, ","));
}

std::string catalogueRow(int index, const Score& score, const std::vector<Tile>& tiles) {
    const int hardness = rating(score, tiles);
    // A vip song costs two ratings more: at rating 3 it is 500 instead of 300.
    const int price = kCoinsPerRating * (score.is("vip") ? hardness + 2 : hardness);
    const size_t shortTiles = shortCount(tiles);
    const std::map<std::string_view, std::string> texts = {{"name", score.title}, {"author", score.author}};
    // Keys must be spelled as in kColumns, since a key that matches no column is dropped without
    // an error.
    const std::map<std::string_view, long> numbers = {
        {"index", index},
        {"id", score.id},
        {"icon", score.icon},
        {"tiles", tiles.size()},
        {"max_score", points(tiles, tiles.size())},
        {"short_tiles", shortTiles},
        {"short_score", points(tiles, shortTiles)},
        {"bpm", score.tempo},
        {"easy_bpm", std::lround(score.tempo * kEasySpeed)},
        {"hard_bpm", std::lround(score.tempo * kHardSpeed)},
        {"expert_bpm", std::lround(score.tempo * kExpertSpeed)},
        {"hard_type", hardness},
        {"is_hard", hardness == kHardest},
        {"is_download", !score.is("packaged")},
        {"is_hot", score.is("hot")},
        {"is_new", score.is("new")},
        {"is_excellent", score.is("excellent")},
        {"is_vip", score.is("vip")},
        {"is_lock", score.is("vip")      ? 1
                    : score.is("locked") ? 2
                                         : 0},
        {"lock_type", kUnlockedByCoins},
        {"lock_time", kNoCountdown},
        {"lock_value", price},
        {"unlock_val", price},
        {"unlock_value", price},
    };

    // An empty cell leaves the game's default.
    std::vector<std::string> cells;
    for (const std::string_view column : kColumns) {
        if (texts.contains(column)) {
            // The quotes keep a comma in a title or an author from starting a new cell.
            cells.push_back(fmt::format("\"{}\"", texts.at(column)));
        } else {
            // A column found in neither map still gets a cell, so that later values stay under
            // their own names.
            cells.push_back(numbers.contains(column) ? std::to_string(numbers.at(column)) : "");
        }
    }
    return fmt::format("{}\n", fmt::join(cells, ","));
}

}  // namespace bake
