/*
 * Turns a timeline's notes into tiles and writes those out as the chart's JSON. chooseTiles first
 * names each tile after its sound; for an excellent score, nameColumns then replaces the names
 * with column letters and addSpecials appends a digit to some. That order matters, because
 * nameColumns overwrites the whole name. writeChart takes the finished tiles in time order and
 * spells out their lengths and the gaps between them.
 */
#include "music/Chart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr double kOrnamentSeconds = 0.17;
constexpr int kLongestTile = 4 * kEighth;
constexpr std::string_view kColumnLetters = "bagfedc";
/// What a hand on a mouse follows with ease: one letter, which is half a column, in this time.
constexpr double kSecondsPerLetter = 0.15;
constexpr int kTilesBetweenSpecials = 7;

enum class Special : char { Gold = '1', Speed = '2', Move = '3', Scale = '4' };
// The cycle moves on only when a special is placed, so a kind that lacks room waits for a later
// tile and is not skipped.
constexpr std::array kSpecialCycle = {Special::Gold, Special::Scale, Special::Move, Special::Gold, Special::Speed};

// With twelve keys to the octave, key 61 becomes "#c1" and key 100 "e4". Keys outside the four
// octaves keep their note name and take the nearest octave, so 48 sounds as "c1", just like 60.
std::string soundName(int key) {
    constexpr std::array kNames = {"c", "#c", "d", "#d", "e", "f", "#f", "g", "#g", "a", "#a", "b"};
    const int octave = std::clamp(key / kOctave - 4, 1, 4);
    return fmt::format("{}{}", kNames[key % kOctave], octave);
}

/// The melody's shape, low on the left, as far as the hand can follow it.
void nameColumns(const Score& score, std::vector<Tile>& tiles) {
    // Columns follow a key's rank among the distinct keys of its section, so each section with
    // several keys spreads over the full width, however narrow its range.
    std::map<size_t, std::set<int>> sectionKeys;
    for (const Tile& tile : tiles) {
        sectionKeys[tile.section].insert(tile.key);
    }
    constexpr int kLast = kColumnLetters.size() - 1;
    int column = kLast / 2;
    int previousStart = 0;
    for (Tile& tile : tiles) {
        const std::set<int>& keys = sectionKeys[tile.section];
        const auto rank = static_cast<double>(std::distance(keys.begin(), keys.find(tile.key)));
        // Keys 60, 64 and 67 have ranks 0, 1 and 2 and want columns 0, 3 and 6. The lower bound of
        // 1 avoids a division by zero in a section with a single key, which wants column 0.
        const auto wanted = static_cast<int>(std::lround(rank * kLast / std::max<size_t>(keys.size() - 1, 1)));
        // Half a second since the last tile allows three letters of travel; even the quickest pair
        // allows one.
        const int reach = std::max(1, static_cast<int>(score.seconds(tile.start - previousStart) / kSecondsPerLetter));
        // The result lies between the previous column and the wanted one, both within the letters,
        // so it is a valid index.
        column = std::clamp(wanted, column - reach, column + reach);
        tile.name = kColumnLetters[column];
        previousStart = tile.start;
    }
}

/// From the second section on, and the tricky kinds only where no other tile follows at once.
void addSpecials(std::vector<Tile>& tiles) {
    size_t made = 0;
    int plainRun = 0;
    // Stops before the last tile because the room check reads the one after.
    for (size_t index = 0; index + 1 < tiles.size(); ++index) {
        Tile& tile = tiles[index];
        const Special special = kSpecialCycle[made % kSpecialCycle.size()];
        const bool hasRoom = special == Special::Gold || tiles[index + 1].start - tile.start >= kBeat;
        // The count goes up for every tile visited, eligible or not, so it must stay first in the
        // condition. At least seven plain tiles separate two specials.
        if (++plainRun > kTilesBetweenSpecials && tile.section != tiles[0].section && tile.length == kEighth &&
            hasRoom) {
            tile.name += static_cast<char>(special);
            plainRun = 0;
            ++made;
        }
    }
}

// Spells a length in powers of two from G for 256 down to O for 1, largest first. 48 becomes "JK",
// 32 and 16; 640 becomes "GGH", as only G can repeat.
std::string noteString(std::string_view name, int ticks) {
    std::string letters;
    char letter = 'G';
    for (int worth = 256; worth > 0; worth /= 2, ++letter) {
        letters.append(ticks / worth, letter);
        ticks %= worth;
    }
    return fmt::format("{}[{}]", name, letters);
}

}  // namespace

int tileLength(const Note& note) {
    if (note.length < 3 * kEighth) {
        return std::min(note.length, kEighth);
    }
    // Three quarters of the note, rounded down to whole eighths: four eighths give three, and
    // eight give six, which the cap cuts to four.
    return std::min(note.length * 3 / 4 / kEighth * kEighth, kLongestTile);
}

std::vector<Tile> chooseTiles(const Score& score, const Timeline& timeline) {
    std::vector<Tile> tiles;
    for (size_t section = 0; section < timeline.sections.size(); ++section) {
        for (const Note& note : timeline.sections[section].notes) {
            const bool isQuick = score.seconds(note.length) < kOrnamentSeconds;
            // A quick note on the eighth grid keeps its tile; only those off the grid are dropped
            // as ornaments.
            if (!isQuick || note.start % kEighth == 0) {
                tiles.push_back({note.start, tileLength(note), note.key, section, soundName(note.key)});
            }
        }
    }
    if (tiles.empty()) {
        throw Error(score.where, "every note is too quick for a tile");
    }
    if (score.is("excellent")) {
        nameColumns(score, tiles);
        addSpecials(tiles);
    }
    return tiles;
}

std::string writeChart(const Score& score, const std::vector<Tile>& tiles) {
    std::map<size_t, std::vector<std::string>> sectionNotes;
    // Where the last tile ended, carried across sections. A rest between two sections therefore
    // goes at the head of the later one.
    int now = 0;
    for (const Tile& tile : tiles) {
        std::vector<std::string>& notes = sectionNotes[tile.section];
        if (tile.start > now) {
            notes.push_back(noteString("mute", tile.start - now));
        }
        notes.push_back(noteString(tile.name, tile.length));
        now = tile.start + tile.length;
    }
    std::vector<std::string> periods;
    for (const auto& [section, notes] : sectionNotes) {
        periods.push_back(fmt::format(R"({{"main":"{}","second":""}})", fmt::join(notes, ",")));
    }
    return fmt::format(R"({{"id":{},"chapters":[{{"bpm":{},"baseBeats":{},"periods":[{}]}}]}})", score.id, score.tempo,
                       kBeat, fmt::join(periods, ",\n"));
}

}  // namespace bake
