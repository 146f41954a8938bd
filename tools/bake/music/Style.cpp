#include "music/Style.h"

#include <span>

#include <fmt/format.h>

namespace bake {
namespace {

using Words = std::vector<std::string>;

const std::map<std::string_view, Role> kRoles = {
    {"bass", Role::Bass}, {"chords", Role::Chords}, {"arpeggio", Role::Arpeggio},
    {"pad", Role::Pad},   {"drum", Role::Drum},
};

int parseDrum(std::string_view name, const Location& where) {
    const std::optional<int> drum = findDrum(name);
    if (!drum) {
        throw Error(where, fmt::format("unknown drum \"{}\"", name));
    }
    return *drum;
}

Style parseHeading(const Words& words, const Location& where) {
    if (words.size() != 4 || parseWhole(words[2], where) < 1) {
        throw Error(where, "expected: style NAME EIGHTHS-A-BAR KIT");
    }
    return {.barLength = parseWhole(words[2], where) * kEighth, .kit = parseKit(words[3], where)};
}

Pattern parsePattern(const Words& words, const Style& style, const Location& where) {
    const auto role = kRoles.find(words[0]);
    if (words.size() != 4 || role == kRoles.end() || words[2].find_first_not_of("123") != std::string::npos) {
        throw Error(where, "expected: bass|chords|arpeggio|pad|drum INSTRUMENT ENERGIES STEPS");
    }
    Pattern pattern{.role = role->second, .instrument = style.kit, .energies = words[2], .steps = words[3]};
    if (pattern.role == Role::Drum) {
        pattern.drum = parseDrum(words[1], where);
    } else {
        pattern.instrument = parseInstrument(words[1], where);
    }
    const bool picksTones = pattern.role == Role::Bass || pattern.role == Role::Arpeggio;
    const std::string_view allowed = picksTones ? "1358TW-." : "xo-.";
    if (pattern.steps.find_first_not_of(allowed) != std::string::npos ||
        pattern.steps.size() * kSixteenth % style.barLength != 0) {
        throw Error(where, fmt::format("the steps must fill whole bars with the characters {}", allowed));
    }
    return pattern;
}

}  // namespace

Styles readStyles(const fs::path& path) {
    Styles styles;
    Style* style = nullptr;
    for (const Line& line : readLines(path)) {
        const Words words = split(line.text, ' ');
        if (words[0] == "style" || !style) {
            const Style heading = parseHeading(words, line.where);
            style = &(styles[words[1]] = heading);
        } else if (words[0] == "fill") {
            for (const std::string& word : std::span(words).subspan(1)) {
                style->fill.push_back(word == "." ? std::nullopt : std::optional(parseDrum(word, line.where)));
            }
        } else {
            style->patterns.push_back(parsePattern(words, *style, line.where));
        }
    }
    return styles;
}

}  // namespace bake
