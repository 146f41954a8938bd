/*
 * Reads a text of band styles into a map by name, and throws an Error with the line's place for
 * what does not fit. A heading opens a style, and the fill, riser and pattern lines after it go to
 * that style until the next heading. The heading must come first because patterns and fills are
 * measured against its bar length, and drum patterns take its kit.
 */
#include "music/Style.h"

#include <span>

#include <fmt/format.h>

#include "music/Score.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// Indexed by the value of SectionKind, so the letters must keep the order of that enum: value 2
// reads 'c'.
constexpr std::string_view kKindLetters = "ivcblko";

const std::map<std::string_view, Role> kRoles = {
    {"bass", Role::Bass}, {"chords", Role::Chords}, {"arpeggio", Role::Arpeggio},
    {"pad", Role::Pad},   {"drum", Role::Drum},
};

const std::map<std::string_view, FillKind> kFillKinds = {
    {"chorus", FillKind::Chorus},
    {"phrase", FillKind::Phrase},
    {"bridge", FillKind::Bridge},
    {"ending", FillKind::Ending},
};

int parseDrum(std::string_view name, const Location& where) {
    const std::optional<int> drum = findDrum(name);
    if (!drum) {
        throw Error(where, fmt::format("unknown drum \"{}\"", name));
    }
    return *drum;
}

Style parseHeading(const Words& words, const Location& where) {
    const bool ducks = words.size() == 5 && words[4] == "duck";
    if ((words.size() != 4 && !ducks) || parseWhole(words[2], where) < 1) {
        throw Error(where, "expected: style NAME EIGHTHS-A-BAR KIT [duck]");
    }
    return {.barLength = parseWhole(words[2], where) * kEighth, .kit = parseKit(words[3], where), .ducks = ducks};
}

Pattern parsePattern(const Words& words, const Style& style, const Location& where) {
    const auto role = kRoles.find(words[0]);
    if (words.size() != 4 || role == kRoles.end() || words[2].find_first_not_of(kKindLetters) != std::string::npos) {
        throw Error(where, "expected: bass|chords|arpeggio|pad|drum INSTRUMENT KINDS STEPS, the kinds out of ivcblko");
    }
    // The style's kit stands for drum patterns, whose second word names a drum; the other roles
    // replace it below.
    Pattern pattern{.role = role->second, .instrument = style.kit, .kinds = words[2], .steps = words[3]};
    if (pattern.role == Role::Drum) {
        pattern.drum = parseDrum(words[1], where);
    } else {
        pattern.instrument = parseInstrument(words[1], where);
    }
    const bool picksTones = pattern.role == Role::Bass || pattern.role == Role::Arpeggio;
    const std::string_view allowed = picksTones ? "1358TW-." : "xo-.";
    // At 8 eighths a bar, 16 or 32 characters pass and 20 do not.
    if (pattern.steps.find_first_not_of(allowed) != std::string::npos ||
        pattern.steps.size() * kSixteenth % style.barLength != 0) {
        throw Error(where, fmt::format("the steps must fill whole bars with the characters {}", allowed));
    }
    return pattern;
}

void parseFill(const Words& words, Style& style, const Location& where) {
    const auto kind = words.size() > 2 ? kFillKinds.find(words[1]) : kFillKinds.end();
    if (kind == kFillKinds.end()) {
        throw Error(where, "expected: fill chorus|phrase|bridge|ending DRUM...");
    }
    // Lines for the same kind add to one fill, and the limit below counts them together.
    Fill& fill = style.fills[kind->second];
    for (const std::string& word : std::span(words).subspan(2)) {
        fill.push_back(word == "." ? std::nullopt : std::optional(parseDrum(word, where)));
    }
    if (static_cast<int>(fill.size()) * kSixteenth > style.barLength) {
        throw Error(where, "a fill lasts a bar at most");
    }
}

void expectComplete(const Style& style, const Location& where) {
    for (const auto& [name, kind] : kFillKinds) {
        if (!style.fills.contains(kind)) {
            throw Error(where, fmt::format("the style has no {} fill", name));
        }
    }
}

}  // namespace

bool Pattern::playsIn(SectionKind kind) const {
    return kinds.find(kKindLetters[static_cast<size_t>(kind)]) != std::string::npos;
}

Styles readStyles(const fs::path& path) {
    Styles styles;
    Style* style = nullptr;
    Location heading;
    for (const Line& line : readLines(path)) {
        const Words words = split(line.text, ' ');
        if (words[0] == "style" || !style) {
            // A style is known to be complete only at the next heading or the end of the text, so
            // a missing fill is reported at the style's own heading.
            if (style) {
                expectComplete(*style, heading);
            }
            // The right side runs first, so the word count is checked before words[1] is read. The
            // pointer stays good as the map grows, and a repeated name replaces the earlier style.
            style = &(styles[words[1]] = parseHeading(words, line.where));
            heading = line.where;
        } else if (words[0] == "fill") {
            parseFill(words, *style, line.where);
        } else if (words[0] == "riser" && words.size() == 2) {
            style->riser = parseInstrument(words[1], line.where);
        } else {
            style->patterns.push_back(parsePattern(words, *style, line.where));
        }
    }
    if (style) {
        expectComplete(*style, heading);
    }
    return styles;
}

}  // namespace bake
