/*
 * Reads a score file into a Score and refuses anything it does not understand, naming the place.
 * Lines are first sorted into named fields and strains, and only then interpreted, so their order
 * in the file is free except among the lines of one strain. The interpretation has a fixed order:
 * the style gives the bar length that the strains are checked against, and the form may only name
 * strains already parsed. Last of all, a field that nobody has taken is reported as unknown.
 */
#include "music/Score.h"

#include <fmt/format.h>

namespace bake {
namespace {

const std::set<std::string> kFlags = {"packaged", "hot", "new", "vip", "locked", "excellent"};
constexpr int kLiftSemitones = 2;

/// The "name value" lines of a score. Each is taken once, so what is left over was misspelt.
class Fields {
public:
    explicit Fields(Location file) : mFile(std::move(file)) {}

    void add(const std::string& name, const Line& value) {
        if (!mLines.emplace(name, value).second) {
            throw Error(value.where, fmt::format("a second \"{}\"", name));
        }
    }

    // Removes the field, so a second take of the same name finds nothing. No fallback makes the
    // field required, while an empty one makes it optional. A fallback carries the place of the
    // file, as it has no line of its own.
    Line take(const std::string& name, const char* fallback = nullptr) {
        if (auto entry = mLines.extract(name)) {
            return entry.mapped();
        }
        if (!fallback) {
            throw Error(mFile, fmt::format("\"{}\" is missing", name));
        }
        return {fallback, mFile};
    }

    // The fallback goes through the same parsing and limits as a written value, so it has to lie
    // within them.
    int takeNumber(const std::string& name, int lowest, int highest, const char* fallback = nullptr) {
        const Line line = take(name, fallback);
        const int number = parseWhole(line.text, line.where);
        if (number < lowest || number > highest) {
            throw Error(line.where, fmt::format("\"{}\" must lie between {} and {}", name, lowest, highest));
        }
        return number;
    }

    std::string takeCell(const std::string& name) {
        const Line line = take(name);
        if (line.text.find('"') != std::string::npos) {
            throw Error(line.where, "the catalogue cannot hold a double quote");
        }
        return line.text;
    }

    // Meaningful only after every known field has been taken. With several left over, the first by
    // name is reported.
    void expectAllTaken() const {
        if (!mLines.empty()) {
            throw Error(mLines.begin()->second.where, fmt::format("unknown field \"{}\"", mLines.begin()->first));
        }
    }

private:
    Location mFile;
    std::map<std::string, Line> mLines;
};

// Joins the lines of one strain into a single melody, so ties may cross bars and lines. Time is
// then shifted to put the first downbeat at 0, which leaves the notes of an upbeat with negative
// starts. The list of lines must not be empty.
Strain parseStrain(const std::vector<Line>& lines, const Signature& signature, int barLength) {
    Strain strain;
    Melody melody;
    int upbeat = 0;
    for (const Line& line : lines) {
        for (const std::string& bar : split(line.text, '|')) {
            const int start = melody.length;
            for (const std::string& word : split(bar, ' ')) {
                if (word.starts_with('[') && word.ends_with(']')) {
                    const Chord chord = parseChord(word.substr(1, word.size() - 2), line.where);
                    // A chord takes no time itself and starts where the next note or rest will.
                    // After an upbeat of 24 ticks, a chord at the head of the first full bar lands
                    // at 24 - 24 = 0.
                    strain.chords.push_back({melody.length - upbeat, chord});
                } else {
                    melody.append(word, signature, line.where);
                }
            }
            const int length = melody.length - start;
            // Only a short bar at the very start is an upbeat, and only without a chord. With one,
            // it is held to the full bar length like any other bar, and fails.
            if (start == 0 && length < barLength && strain.chords.empty()) {
                upbeat = length;
            } else if (length != barLength) {
                throw Error(line.where, fmt::format("the bar \"{}\" lasts {} eighths, not {}", bar,
                                                    static_cast<double>(length) / kEighth, barLength / kEighth));
            }
        }
    }
    // The upbeat is not part of the length, so this is a whole number of bars.
    strain.length = melody.length - upbeat;
    if (melody.notes.empty() || strain.length < 2 * barLength || strain.chords.empty() || strain.chords[0].start != 0) {
        throw Error(lines[0].where, "a strain needs notes, two bars or more, and a chord on its first downbeat");
    }
    for (Note note : melody.notes) {
        note.start -= upbeat;
        strain.notes.push_back(note);
    }
    return strain;
}

const std::map<std::string_view, SectionKind> kTuneKinds = {
    {"verse", SectionKind::Verse},
    {"chorus", SectionKind::Chorus},
    {"bridge", SectionKind::Bridge},
    {"last", SectionKind::Last},
};

// Reads the form from left to right with a running transposition. A lift adds no pass of its own
// but raises all that follow, so "verse:A lift chorus:B lift last:B" from 0 gives 0, 2 and 4
// semitones.
std::vector<Pass> parseForm(const Line& line, const Score& score, int transposition) {
    std::vector<Pass> form;
    for (const std::string& word : split(line.text, ' ')) {
        if (word == "lift") {
            transposition += kLiftSemitones;
            continue;
        }
        // A break is a pass with an empty strain name. It needs a strain before it; as the first
        // word or right after another break it falls through to the error below.
        if (word == "break" && !form.empty() && !form.back().strain.empty()) {
            form.push_back({.transposition = transposition});
            continue;
        }
        const bool hasGuest = word.ends_with('*');
        const size_t colon = word.find(':');
        const auto kind = kTuneKinds.find(std::string_view(word).substr(0, colon));
        const std::string name = colon == std::string::npos ? "" : word.substr(colon + 1, 1);
        // Strain names have one character, so the length is known from the colon: "verse:A" is 5 +
        // 2 and "last:B*" is 4 + 3. Without a colon the name is empty, and no strain is called
        // that, so the sum is never reached.
        if (kind == kTuneKinds.end() || !score.strains.contains(name) || word.size() != colon + (hasGuest ? 3u : 2u)) {
            throw Error(line.where, fmt::format("\"{}\" is not a kind and a strain, such as verse:A or last:B*", word));
        }
        form.push_back({name, kind->second, hasGuest, transposition});
    }
    if (form.empty() || form.back().strain.empty()) {
        throw Error(line.where, "the form must end with a strain");
    }
    return form;
}

std::set<std::string> parseFlags(const Line& line) {
    std::set<std::string> flags;
    for (const std::string& flag : split(line.text, ' ')) {
        if (!kFlags.contains(flag)) {
            throw Error(line.where, fmt::format("unknown flag \"{}\"", flag));
        }
        flags.insert(flag);
    }
    return flags;
}

void takeBand(Score& score, Fields& fields, const Styles& styles) {
    const Line style = fields.take("style");
    if (!styles.contains(style.text)) {
        throw Error(style.where, fmt::format("unknown style \"{}\"", style.text));
    }
    score.style = styles.at(style.text);
    const Line lead = fields.take("lead");
    score.lead = parseInstrument(lead.text, lead.where);
    const Line guest = fields.take("guest");
    score.guest = parseInstrument(guest.text, guest.where);
    // Without a counter of its own, the song gives that part the guest's instrument.
    const Line counter = fields.take("counter", guest.text.c_str());
    score.counter = parseInstrument(counter.text, counter.where);
}

}  // namespace

// Ranks sections from 1 to 3; verse and bridge share the lowest level through the default.
int energyOf(SectionKind kind) {
    switch (kind) {
        case SectionKind::Chorus:
        case SectionKind::Break: return 2;
        case SectionKind::Last: return 3;
        default: return 1;
    }
}

Score readScore(const fs::path& path, const Styles& styles) {
    Score score{.where = {path.string()}};
    Fields fields(score.where);
    std::map<std::string, std::vector<Line>> strainLines;
    for (const Line& line : readLines(path)) {
        // The first word is the name. A line without a space is all name and has an empty value.
        const std::string name = line.text.substr(0, line.text.find(' '));
        const Line value{trim(line.text.substr(name.size())), line.where};
        // One character and a colon mark a line of that strain. These may repeat and are kept in
        // file order, while a named field may appear only once.
        if (name.size() == 2 && name[1] == ':') {
            strainLines[name.substr(0, 1)].push_back(value);
        } else {
            fields.add(name, value);
        }
    }

    score.id = fields.takeNumber("id", 1000, 9999);
    score.icon = fields.takeNumber("icon", 1, 9999);
    score.title = fields.takeCell("title");
    score.author = fields.takeCell("author");
    score.flags = parseFlags(fields.take("flags", ""));
    score.tempo = fields.takeNumber("tempo", 60, 200);
    // Has to come before the strains, which need the bar length of the style.
    takeBand(score, fields, styles);

    const Line signs = fields.take("signature", "");
    const Signature signature = parseSignature(signs.text, signs.where);
    for (const auto& [name, lines] : strainLines) {
        score.strains[name] = parseStrain(lines, signature, score.style.barLength);
    }
    // Needs the strains parsed above, because the form is checked against their names.
    score.form = parseForm(fields.take("form"), score, fields.takeNumber("transpose", -kOctave, kOctave, "0"));
    fields.expectAllTaken();
    return score;
}

}  // namespace bake
