#include "music/Arranger.h"

#include <algorithm>

namespace bake {
namespace {

constexpr double kSongLoudness = -16;
constexpr double kRingSeconds = 2.6;
constexpr double kFadeSeconds = 1.5;
/// Notes are let go a little early, so that a repeated one is heard anew.
constexpr double kHeldShare = 0.92;
constexpr int kFullEnergy = 3;

constexpr Placement kLead = {.level = 0, .reverb = 0.22};
constexpr Placement kGuest = {.level = -3, .pan = 0.15, .reverb = 0.3};
constexpr Placement kSecondVoice = {.level = -9, .pan = -0.25, .reverb = 0.3};

struct Seat {
    Placement placement;
    int lowestKey = 0;
};

const std::map<Role, Seat> kSeats = {
    {Role::Bass, {{.level = -5}, 33}},
    {Role::Chords, {{.level = -8, .pan = -0.35, .reverb = 0.2}, 53}},
    {Role::Arpeggio, {{.level = -10, .pan = 0.4, .reverb = 0.3}, 48}},
    {Role::Pad, {{.level = -12, .reverb = 0.45}, 55}},
    {Role::Drum, {{.level = -5, .reverb = 0.07}}},
};

/// The first key at or above `lowest` that sounds as `tone`, in some octave.
int keyFrom(int lowest, int tone) {
    return lowest + ((tone - lowest) % kOctave + kOctave) % kOctave;
}

std::vector<int> keysFor(const Pattern& pattern, char step, const Chord& chord) {
    const int lowest = kSeats.at(pattern.role).lowestKey;
    if (pattern.role == Role::Drum) {
        return {pattern.drum};
    }
    if (const size_t degree = std::string_view("1358TW").find(step); degree != std::string_view::npos) {
        return {keyFrom(lowest, chord.root) + chord.tones[degree % 3] + (degree < 3 ? 0 : kOctave)};
    }
    // Every chord is folded into the same octave, so its voices move by small steps.
    std::vector<int> keys;
    for (const int tone : chord.tones) {
        keys.push_back(keyFrom(lowest, chord.root + tone));
    }
    return keys;
}

class Arranger {
public:
    Arranger(const Score& score, const Timeline& timeline) : mScore(score), mStyle(score.style), mTimeline(timeline) {}

    Performance arrange() {
        for (const Section& section : mTimeline.sections) {
            playTune(section);
            for (const Pattern& pattern : mStyle.patterns) {
                if (playsAt(pattern, section.energy)) {
                    playPattern(pattern, section);
                }
            }
            playFill(section);
        }
        playEnding();

        Performance performance{.tracks = {mLead, mGuest, mSecondVoice},
                                .seconds = mScore.seconds(mTimeline.end()) + kRingSeconds,
                                .fadeSeconds = kFadeSeconds,
                                .loudness = kSongLoudness};
        for (const auto& [player, track] : mBand) {
            performance.tracks.push_back(track);
        }
        return performance;
    }

private:
    static bool playsAt(const Pattern& pattern, int energy) {
        return pattern.energies.find(static_cast<char>('0' + energy)) != std::string::npos;
    }

    Track& trackOf(Role role, Instrument instrument) {
        const Track empty{instrument, kSeats.at(role).placement};
        return mBand.try_emplace({role, instrument.program}, empty).first->second;
    }

    Track& drums() { return trackOf(Role::Drum, mStyle.kit); }

    void play(Track& track, const Note& note, int velocity) const {
        track.strokes.push_back(
            {mScore.seconds(note.start), mScore.seconds(note.length) * kHeldShare, note.key, velocity});
    }

    int velocityAt(int tick, int energy) const {
        const int accent = tick % mStyle.barLength == 0 ? 6 : tick % kBeat == 0 ? 3 : 0;
        return 84 + 7 * energy + accent;
    }

    void playTune(const Section& section) {
        for (const Note& note : section.notes) {
            const int velocity = velocityAt(note.start, section.energy);
            play(mLead, note, section.hasGuest ? velocity - 10 : velocity);
            if (section.hasGuest) {
                play(mGuest, note, velocity);
            }
            const Chord& chord = mTimeline.chordAt(note.start);
            if (section.energy == kFullEnergy && chord.contains(note.key) && note.start % kEighth == 0) {
                Note below{note.start, std::min(note.length, mTimeline.nextChange(note.start) - note.start),
                           note.key - 3};
                while (!chord.contains(below.key)) {
                    --below.key;
                }
                play(mSecondVoice, below, velocity - 10);
            }
        }
    }

    int fillStart(const Section& section) const {
        return std::max(section.start, section.end - static_cast<int>(mStyle.fill.size()) * kSixteenth);
    }

    void playPattern(const Pattern& pattern, const Section& section) {
        Track& track = trackOf(pattern.role, pattern.instrument);
        const bool isDrum = pattern.role == Role::Drum;
        const int end = isDrum && pattern.drum != findDrum("kick") ? fillStart(section) : section.end;
        const auto stepAt = [&](int tick) {
            return pattern.steps[(tick - section.start) / kSixteenth % pattern.steps.size()];
        };
        for (int tick = section.start; tick < end; tick += kSixteenth) {
            const char step = stepAt(tick);
            if (step == '.' || step == '-') {
                continue;
            }
            int release = tick + kSixteenth;
            while (release < end && stepAt(release) == '-') {
                release += kSixteenth;
            }
            const int velocity = velocityAt(tick, section.energy) - (step == 'o' ? 32 : 8);
            // A held step moves on with the chords.
            for (int from = tick; from < release; from = mTimeline.nextChange(from)) {
                const int length = std::min(release, mTimeline.nextChange(from)) - from;
                for (const int key : keysFor(pattern, step, mTimeline.chordAt(from))) {
                    play(track, {from, length, key}, velocity);
                }
            }
        }
    }

    void playFill(const Section& section) {
        if (section.kind == Section::Kind::Tune && section.energy > 1) {
            play(drums(), {section.start, 2 * kBeat, *findDrum("crash")}, 56 + 10 * section.energy);
        }
        int velocity = 56 + 8 * section.energy;
        for (int tick = fillStart(section); tick < section.end; tick += kSixteenth) {
            if (const std::optional<int> drum = mStyle.fill[(tick - fillStart(section)) / kSixteenth]) {
                play(drums(), {tick, kSixteenth, *drum}, velocity);
            }
            velocity = std::min(velocity + 3, 110);
        }
    }

    void playEnding() {
        const int tick = mTimeline.end();
        const int length = static_cast<int>((kRingSeconds - kFadeSeconds / 2) / mScore.seconds(1));
        const int velocity = velocityAt(tick, 2);
        for (const Pattern& pattern : mStyle.patterns) {
            if (pattern.role != Role::Drum && playsAt(pattern, kFullEnergy)) {
                const char step = pattern.role == Role::Bass ? '1' : 'x';
                for (const int key : keysFor(pattern, step, mTimeline.chordAt(tick))) {
                    play(trackOf(pattern.role, pattern.instrument), {tick, length, key}, velocity - 12);
                }
            }
        }
        for (const char* drum : {"kick", "crash"}) {
            play(drums(), {tick, length, *findDrum(drum)}, velocity - 12);
        }
    }

    const Score& mScore;
    const Style& mStyle;
    const Timeline& mTimeline;
    Track mLead{mScore.lead, kLead};
    Track mGuest{mScore.guest, kGuest};
    Track mSecondVoice{mScore.lead, kSecondVoice};
    std::map<std::pair<Role, int>, Track> mBand;
};

}  // namespace

Performance arrange(const Score& score, const Timeline& timeline) {
    return Arranger(score, timeline).arrange();
}

}  // namespace bake
