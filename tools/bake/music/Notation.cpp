/*
 * Reads the small words of the music sources: notes, lengths, signatures, chords, instruments and
 * drums. The take functions work on a view of the text and cut what they recognise off its front,
 * so a word is parsed by calling them in the order in which its parts are written. They answer
 * with an empty optional when nothing fits, while the parse functions throw an Error that carries
 * the place in the source. Names are looked up in constant tables, where the baker's own voices
 * come before the programs of the sound font.
 */
#include "music/Notation.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "music/synth/Voices.h"

namespace bake {
namespace {

using Names = std::map<std::string_view, int>;

// clang-format off
const Names kPrograms = {
    {"piano", 1}, {"saloon-piano", 3}, {"electric-piano", 4}, {"fm-piano", 5}, {"harpsichord", 6}, {"celesta", 8},
    {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"bells", 14},
    {"organ", 17}, {"accordion", 21}, {"harmonica", 22}, {"nylon-guitar", 24}, {"steel-guitar", 25},
    {"clean-guitar", 27}, {"muted-guitar", 28}, {"overdrive-guitar", 29}, {"upright-bass", 32}, {"finger-bass", 33},
    {"pick-bass", 34}, {"synth-bass", 38}, {"round-synth-bass", 39}, {"violin", 40}, {"pizzicato", 45}, {"harp", 46},
    {"timpani", 47}, {"strings", 48}, {"synth-strings", 50}, {"orchestra-hit", 55}, {"trumpet", 56}, {"tuba", 58},
    {"brass", 61}, {"synth-brass", 62}, {"oboe", 68}, {"bassoon", 70}, {"clarinet", 71}, {"flute", 73},
    {"pan-flute", 75}, {"square", 80}, {"saw", 81}, {"warm-pad", 89}, {"polysynth", 90}, {"banjo", 105},
    {"koto", 107}, {"kalimba", 108}, {"steel-drums", 114}, {"woodblock", 115}, {"taiko", 116}, {"synth-drum", 118},
    {"applause", 126},
};

const Names kKits = {{"standard", 0}, {"power", 16}, {"electronic", 24}, {"machine", 25}};

/// The baker's own voices, for the electronic styles.
const Names kVoices = {
    {"saw-lead", kSawLead}, {"square-lead", kSquareLead}, {"supersaw", kSupersaw}, {"pluck", kPluck},
    {"analog-bass", kAnalogBass}, {"sub-bass", kSubBass}, {"acid-bass", kAcidBass}, {"reese-bass", kReeseBass},
    {"analog-pad", kAnalogPad}, {"string-machine", kStringMachine}, {"fm-bell", kFmBell},
    {"chip-pulse", kChipPulse}, {"chip-triangle", kChipTriangle}, {"lofi-keys", kLofiKeys},
};

const Names kKitVoices = {
    {"analog-kit", kAnalogKit}, {"dance-kit", kDanceKit}, {"breakbeat-kit", kBreakbeatKit}, {"chip-kit", kChipKit},
};

const Names kDrums = {
    {"kick", 36}, {"stick", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"low-tom", 43}, {"open-hat", 46},
    {"mid-tom", 47}, {"crash", 49}, {"high-tom", 50}, {"ride", 51}, {"tambourine", 54}, {"cowbell", 56},
    {"bongo", 60}, {"conga", 63}, {"low-conga", 64}, {"shaker", 70}, {"claves", 75}, {"block", 76},
    {"triangle", 81}, {"sleigh", 83}, {"castanets", 85},
};

// The empty name is the plain major chord, so a letter alone, with or without a sign, is a valid
// chord.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
    {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}, {"aug", {0, 4, 8}},
};
// clang-format on

constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};
constexpr int kMiddleC = 60;

// Leaves the text untouched when the character is not there, which lets callers try one
// alternative after another.
bool take(std::string_view& text, char expected) {
    const bool found = text.starts_with(expected);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

// Gives 0 for A up to 6 for G, the index that both kLetterSemitones and Signature use. The caller
// picks upper or lower case through `first`.
std::optional<int> takeLetter(std::string_view& text, char first) {
    for (int letter = 0; letter < 7; ++letter) {
        if (take(text, static_cast<char>(first + letter))) {
            return letter;
        }
    }
    return std::nullopt;
}

// No sign and '=' are different answers: without a sign the signature applies to the note, while
// '=' gives 0 and overrides it.
std::optional<int> takeSign(std::string_view& text) {
    for (const auto& [sign, semitones] : {std::pair{'^', 1}, {'_', -1}, {'=', 0}}) {
        if (take(text, sign)) {
            return semitones;
        }
    }
    return std::nullopt;
}

// Upper case letters start from middle C and lower case ones an octave above; each ' raises and
// each , lowers by an octave. So ^f' is 60 + 12 + 12 + 5 + 1 = 90, and A, is 60 - 12 + 9 = 57 if
// the signature leaves A alone. A key beyond the lowest or highest one counts as no note at all.
std::optional<int> takeKey(std::string_view& text, const Signature& signature) {
    const std::optional<int> sign = takeSign(text);
    int key = kMiddleC;
    std::optional<int> letter = takeLetter(text, 'A');
    if (!letter) {
        letter = takeLetter(text, 'a');
        key += kOctave;
    }
    if (!letter) {
        return std::nullopt;
    }
    while (take(text, '\'')) {
        key += kOctave;
    }
    while (take(text, ',')) {
        key -= kOctave;
    }
    key += kLetterSemitones[*letter] + sign.value_or(signature[*letter]);
    return key >= kLowestKey && key <= kHighestKey ? std::optional(key) : std::nullopt;
}

// Reads a length in eighths, where either side of the slash has its own rule: nothing above it
// means 1, but a slash must be followed by a number. An empty text gives 12 ticks, "/2" gives 6
// and "3/2" gives 36 / 2 = 18.
int parseLength(std::string_view text, const Location& where) {
    const size_t slash = text.find('/');
    const std::string_view above = text.substr(0, slash);
    const int ticks = kEighth * (above.empty() ? 1 : parseWhole(above, where));
    const int divisor = slash == std::string_view::npos ? 1 : parseWhole(text.substr(slash + 1), where);
    // Only whole ticks are allowed, so "/8" fails, as 12 does not divide by 8. The divisor is
    // tested before the remainder is taken, which keeps a 0 from being divided by.
    if (ticks <= 0 || divisor <= 0 || ticks % divisor != 0) {
        throw Error(where, fmt::format("a note cannot last {}", text));
    }
    return ticks / divisor;
}

int lookUp(const Names& names, std::string_view name, std::string_view kind, const Location& where) {
    const auto found = names.find(name);
    if (found == names.end()) {
        throw Error(where, fmt::format("unknown {} \"{}\"", kind, name));
    }
    return found->second;
}

}  // namespace

bool Chord::contains(int key) const {
    // Matches the tone in any octave. Only a remainder of 0 is asked for, so it does not matter
    // that the difference, or the root of a chord such as Cb (-1), may be negative.
    return std::ranges::any_of(tones, [&](int tone) { return (key - root - tone) % kOctave == 0; });
}

// Adds one word at the end of the melody, so notes stay in order and never overlap. `length` is
// the time at which the next word starts.
void Melody::append(std::string_view word, const Signature& signature, const Location& where) {
    std::string_view rest = word;
    if (take(rest, 'z')) {
        length += parseLength(rest, where);
        return;
    }
    if (take(rest, '-')) {
        // After a rest the last note no longer ends at the current time, so a tie there is refused
        // instead of stretching the note over the rest.
        if (notes.empty() || notes.back().end() != length) {
            throw Error(where, "a tie must follow a note");
        }
        notes.back().length += parseLength(rest, where);
    } else if (const std::optional<int> key = takeKey(rest, signature)) {
        notes.push_back({.start = length, .length = parseLength(rest, where), .key = *key});
    } else {
        throw Error(where, fmt::format("\"{}\" is not a note", word));
    }
    // Holds for both branches, since the last note is either new or has just been lengthened.
    // Rests have returned earlier.
    length = notes.back().end();
}

int parseWhole(std::string_view text, const Location& where) {
    constexpr int kLimit = 1'000'000;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "12x" and an empty text fail. The limit keeps later
    // products small: a million eighths are 12 million ticks, which an int holds easily.
    if (error != std::errc() || end != text.data() + text.size() || number < -kLimit || number > kLimit) {
        throw Error(where, fmt::format("\"{}\" is not a whole number", text));
    }
    return number;
}

Signature parseSignature(std::string_view text, const Location& where) {
    Signature signature{};
    for (const std::string& word : split(text, ' ')) {
        std::string_view rest = word;
        const std::optional<int> sign = takeSign(rest);
        const std::optional<int> letter = takeLetter(rest, 'a');
        if (!sign || !letter || !rest.empty()) {
            throw Error(where, fmt::format("\"{}\" is not a sign and a letter, such as ^f or _b", word));
        }
        // A letter that appears twice keeps its last sign.
        signature[*letter] = *sign;
    }
    return signature;
}

Chord parseChord(std::string_view name, const Location& where) {
    std::string_view rest = name;
    const std::optional<int> letter = takeLetter(rest, 'A');
    // The sign is taken before the kind is looked up, which is unambiguous because no kind starts
    // with # or b. Bbm7 thus has root 11 - 1 = 10 and the kind m7.
    const int sign = take(rest, '#') ? 1 : take(rest, 'b') ? -1 : 0;
    const auto kind = kChordKinds.find(rest);
    if (!letter || kind == kChordKinds.end()) {
        throw Error(where, fmt::format("unknown chord \"{}\"", name));
    }
    return {.root = kLetterSemitones[*letter] + sign, .tones = kind->second};
}

Instrument parseInstrument(std::string_view name, const Location& where) {
    // A name found here leaves `program` at 0; any other has to be in the sound font's table, or
    // lookUp throws.
    if (const auto voice = kVoices.find(name); voice != kVoices.end()) {
        return {.voice = voice->second};
    }
    return {.program = lookUp(kPrograms, name, "instrument", where)};
}

Instrument parseKit(std::string_view name, const Location& where) {
    if (const auto voice = kKitVoices.find(name); voice != kKitVoices.end()) {
        return {.isKit = true, .voice = voice->second};
    }
    return {.program = lookUp(kKits, name, "drum kit", where), .isKit = true};
}

// Does not throw for an unknown name, unlike the instrument lookups, so the caller decides what
// that means.
std::optional<int> findDrum(std::string_view name) {
    const auto found = kDrums.find(name);
    return found == kDrums.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string_view> drumNames() {
    std::vector<std::pair<int, std::string_view>> drums;
    for (const auto& [name, key] : kDrums) {
        drums.emplace_back(key, name);
    }
    // The table is ordered by name; pairs with the key in front sort by key instead. The names
    // returned are views of string literals and stay valid.
    std::ranges::sort(drums);
    std::vector<std::string_view> names;
    for (const auto& drum : drums) {
        names.push_back(drum.second);
    }
    return names;
}

}  // namespace bake
