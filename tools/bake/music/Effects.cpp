/*
 * Reads a manifest of sound effects and turns each line into a small performance. The text before
 * the first '|' gives the path, the loudness and two times in milliseconds; each further piece is
 * a voice, either drum steps or a melody. parseVoice places strokes in seconds using the line's
 * step, and parseEffect stretches the performance to cover them and their ring. Malformed input
 * throws an Error with the line's location.
 */
#include "music/Effects.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

constexpr int kVelocity = 100;
constexpr int kSoftVelocity = 66;
constexpr double kReverb = 0.15;

Track parseVoice(const std::string& text, double stepSeconds, const Location& where) {
    const std::vector<std::string> words = split(text, ' ');
    if (words.size() < 3) {
        throw Error(where, "expected a voice: INSTRUMENT LEVEL NOTES or DRUM LEVEL STEPS");
    }
    Track track{.placement = {.level = parseNumber(words[1], where), .reverb = kReverb}};
    // Drum names are tried first, so a word that names a drum is never looked up as an instrument.
    if (const std::optional<int> drum = findDrum(words[0])) {
        track.instrument = parseKit("standard", where);
        const std::string& steps = words[2];
        if (words.size() != 3 || steps.find_first_not_of("xo.") != std::string::npos) {
            throw Error(where, "a drum's steps are one word of x, o and .");
        }
        // A dot makes no stroke but still takes its step: "x.o" at 50 ms strikes at 0 and at 0.1
        // seconds, the second time softly.
        for (size_t step = 0; step < steps.size(); ++step) {
            if (steps[step] != '.') {
                const int velocity = steps[step] == 'x' ? kVelocity : kSoftVelocity;
                track.strokes.push_back({static_cast<double>(step) * stepSeconds, stepSeconds, *drum, velocity});
            }
        }
        return track;
    }
    track.instrument = parseInstrument(words[0], where);
    Melody melody;
    // All words after the level go into one melody, whereas a drum voice allows just one word.
    for (const std::string& word : std::span(words).subspan(2)) {
        melody.append(word, {}, where);
    }
    // Scales ticks so that an eighth lasts one step.
    const double tick = stepSeconds / kEighth;
    for (const Note& note : melody.notes) {
        track.strokes.push_back({note.start * tick, note.length * tick, note.key, kVelocity});
    }
    return track;
}

Effect parseEffect(const Line& line) {
    const std::vector<std::string> pieces = split(line.text, '|');
    const std::vector<std::string> head = split(line.text.substr(0, line.text.find('|')), ' ');
    // At least two pieces are required, so a line without any '|' is refused.
    if (head.size() != 4 || pieces.size() < 2 || !(head[0].ends_with(".mp3") || head[0].ends_with(".wav"))) {
        throw Error(line.where, "expected: PATH.mp3|PATH.wav LOUDNESS STEP-MS RING-MS | VOICE ...");
    }
    const double stepSeconds = parseWhole(head[2], line.where) / 1000.0;
    const double ringSeconds = parseWhole(head[3], line.where) / 1000.0;
    if (stepSeconds <= 0 || ringSeconds <= 0) {
        throw Error(line.where, "the step and the ring must last some time");
    }
    Performance performance{.fadeSeconds = ringSeconds, .loudness = parseNumber(head[1], line.where)};
    for (const std::string& voice : std::span(pieces).subspan(1)) {
        performance.tracks.push_back(parseVoice(voice, stepSeconds, line.where));
        for (const Stroke& stroke : performance.tracks.back().strokes) {
            // The latest ending over all voices wins. With a step of 100 ms and a ring of 400 ms,
            // "x.x" ends at 0.3 seconds and the performance lasts 0.7. A voice of dots alone adds
            // nothing.
            performance.seconds = std::max(performance.seconds, stroke.start + stroke.length + ringSeconds);
        }
    }
    return {line.where, head[0], performance};
}

}  // namespace

// Keeps the manifest's order; one bad line throws, so no partial list is returned.
std::vector<Effect> readEffects(const fs::path& manifest) {
    std::vector<Effect> effects;
    for (const Line& line : readLines(manifest)) {
        effects.push_back(parseEffect(line));
    }
    return effects;
}

}  // namespace bake
