#pragma once

#include <array>
#include <optional>

#include "jobs/Source.h"

// The words that scores, styles and effects share; docs/assets.md describes them. Pitches are MIDI keys. Time is
// counted in ticks: a written length of 1 is an eighth note, which is also the length of one tile.
namespace bake {

constexpr int kEighth = 12;
constexpr int kSixteenth = kEighth / 2;
constexpr int kBeat = kEighth * 2;
constexpr int kOctave = 12;
constexpr int kLowestKey = 21;
constexpr int kHighestKey = 108;

struct Note {
    int start = 0;
    int length = 0;
    int key = 0;

    int end() const { return start + length; }
};

struct Chord {
    int root = 0;            // 0 is C
    std::vector<int> tones;  // semitones above the root: 0, the third, the fifth, perhaps a seventh

    bool contains(int key) const;
};

/// Semitones added to the letters A to G where they carry no sign of their own.
using Signature = std::array<int, 7>;

/// Notes, rests and ties, one after another.
struct Melody {
    std::vector<Note> notes;
    int length = 0;

    void append(std::string_view word, const Signature& signature, const Location& where);
};

/// A program of the sound font, or one of the baker's own voices (see synth/Voices.h) when `voice` is not 0.
struct Instrument {
    int program = 0;
    bool isKit = false;
    int voice = 0;

    bool operator==(const Instrument&) const = default;
};

int parseWhole(std::string_view text, const Location& where);
Signature parseSignature(std::string_view text, const Location& where);
Chord parseChord(std::string_view name, const Location& where);
Instrument parseInstrument(std::string_view name, const Location& where);
Instrument parseKit(std::string_view name, const Location& where);
/// The key of a drum in every kit.
std::optional<int> findDrum(std::string_view name);
/// Every drum that `findDrum` knows, in the order of their keys.
std::vector<std::string_view> drumNames();

}  // namespace bake
