/*
 * Turns a timeline into strokes on tracks, one section after another, and then loosens them. For
 * each section the fills are planned first, because the patterns leave room for them; then come
 * the tune, the counter, the patterns and the fills themselves. Ticks become seconds as a stroke
 * is written, and lengths, strengths and timings are adjusted once the closing chord is in. Fixed
 * tracks hold the voices around the tune, while the band's tracks appear when first played. One
 * random generator serves the whole run, so the order of calls is part of the result.
 */
#include "music/Arranger.h"

#include <algorithm>

#include "music/Arrangement.h"

namespace bake {
namespace {

constexpr double kSongLoudness = -16;
constexpr double kRingSeconds = 2.6;
constexpr double kFadeSeconds = 1.5;
/// Notes are let go a little early, so that a repeated one is heard anew.
constexpr double kHeldShare = 0.92;
/// Seconds that the lead lets go before a note that follows at once, so that the note is struck anew and not slid or
/// slurred into; the guest, who doubles it, breathes longer, since a bowed or blown doubling that runs on covers the
/// lead's attack. A note keeps at least its share.
constexpr double kLeadBreath = 0.04;
constexpr double kGuestBreath = 0.06;
constexpr double kBreathingShare = 0.6;
constexpr int kPhraseBars = 4;
constexpr int kKick = 36;
constexpr int kSnare = 38;

// Where a role sits in the mix, and the key from which its notes are folded upwards. Drums leave
// that at 0, since their keys come straight from the pattern.
struct Seat {
    Placement placement;
    const char* part;
    int lowestKey = 0;
};

const std::map<Role, Seat> kSeats = {
    {Role::Bass, {{.level = -8}, "bass", 33}},
    {Role::Chords, {{.level = -11, .pan = -0.35, .reverb = 0.2}, "chords", 53}},
    {Role::Arpeggio, {{.level = -13, .pan = 0.4, .reverb = 0.3, .delay = 0.2}, "arpeggio", 48}},
    {Role::Pad, {{.level = -15, .reverb = 0.45}, "pad", 55}},
    {Role::Drum, {{.level = -5, .reverb = 0.07}, "drums"}},
};

/// The first key at or above `lowest` that sounds as `tone`, in some octave.
int keyFrom(int lowest, int tone) {
    // The remainder of a negative difference is negative in C++, hence the added octave. For
    // lowest 53 and tone 48: -5 becomes 7, which gives key 60.
    return lowest + ((tone - lowest) % kOctave + kOctave) % kOctave;
}

bool isTuneKind(SectionKind kind) {
    return kind != SectionKind::Intro && kind != SectionKind::Break && kind != SectionKind::Outro;
}

/// Every bar of an arpeggio backwards, for a pass that is to sound new.
std::string reversedBars(const std::string& steps, size_t barSteps) {
    std::string reversed = steps;
    for (size_t bar = 0; bar + barSteps <= steps.size(); bar += barSteps) {
        // With bars of four steps, "1-5." turns into ".5-1" here, and the swap below makes it
        // ".51-". Steps after the last whole bar stay as they are.
        std::reverse(reversed.begin() + static_cast<long>(bar), reversed.begin() + static_cast<long>(bar + barSteps));
    }
    // A held step belongs after its stroke.
    for (size_t step = 0; step + 1 < reversed.size(); ++step) {
        if (reversed[step] == '-' && reversed[step + 1] != '-' && reversed[step + 1] != '.') {
            std::swap(reversed[step], reversed[step + 1]);
        }
    }
    return reversed;
}

/// Shortens each stroke that runs within `breath` of the next one.
void breatheBetween(Track& track, double breath) {
    std::ranges::stable_sort(track.strokes, {}, &Stroke::start);
    for (size_t index = 0; index + 1 < track.strokes.size(); ++index) {
        Stroke& stroke = track.strokes[index];
        // Room is negative when two strokes start together, so the share sets a floor. For the
        // lead, a stroke of 0.23 s with the next one 0.25 s after its start is cut to 0.21 s; with
        // the next one after 0.05 s, a stroke of 0.046 s keeps 0.0276 s.
        const double room = track.strokes[index + 1].start - stroke.start - breath;
        if (stroke.length > room) {
            stroke.length = std::max(stroke.length * kBreathingShare, room);
        }
    }
}

}  // namespace

// The score and the timeline are kept by reference and must outlive this object. A style without a
// riser still gets a track for it, which stays empty and is dropped at the end.
Arrangement::Arrangement(const Score& score, const Timeline& timeline)
    : mScore(score),
      mStyle(score.style),
      mTimeline(timeline),
      mChance(static_cast<std::mt19937::result_type>(score.id)),
      mLead{score.lead, {.level = 0, .reverb = 0.2}, {}, "lead"},
      mGuest{score.guest, {.level = -3, .pan = 0.15, .reverb = 0.3}, {}, "guest"},
      mHarmony{score.lead, {.level = -12, .pan = -0.25, .reverb = 0.3}, {}, "harmony"},
      mCounter{score.counter, {.level = -11, .pan = 0.3, .reverb = 0.35, .delay = 0.15}, {}, "counter"},
      mRiser{score.style.riser.value_or(Instrument{}), {.level = -12, .reverb = 0.5, .delay = 0.2}, {}, "fx"} {}

// Meant to run once per object: strokes are appended to the member tracks, so a second call would
// add the whole song again.
Performance Arrangement::perform() {
    for (size_t index = 0; index < mTimeline.sections.size(); ++index) {
        const Section& section = mTimeline.sections[index];
        // Replaces the fills, breath and rise of the section before. The patterns and `playFills`
        // read them, so this has to come first.
        planFills(index);
        playTune(section);
        playCounter(section);
        for (const Pattern& pattern : mStyle.patterns) {
            if (pattern.playsIn(section.kind)) {
                playPattern(pattern, section);
            }
        }
        playFills(section);
    }
    playEnding();
    // Needs the exact starts, so it runs before the timings waver.
    breatheBetween(mLead, kLeadBreath);
    breatheBetween(mGuest, kGuestBreath);

    humanise(mLead, 0, 4, true);
    humanise(mGuest, 0.006, 6, false);
    humanise(mHarmony, 0.004, 6, false);
    humanise(mCounter, 0.008, 8, false);
    humanise(mRiser, 0, 4, true);
    Performance performance{.tracks = {mLead, mGuest, mHarmony, mCounter, mRiser},
                            .seconds = mScore.seconds(mTimeline.end()) + kRingSeconds,
                            .fadeSeconds = kFadeSeconds,
                            .loudness = kSongLoudness,
                            .tempo = static_cast<double>(mScore.tempo),
                            .duck = mStyle.ducks};
    // The map's order by role, program and voice fixes who draws random numbers first. A track is
    // copied into the result, so it has to be humanised before that.
    for (auto& [player, track] : mBand) {
        const bool isDrums = std::get<0>(player) == Role::Drum;
        humanise(track, isDrums ? 0.005 : 0.008, isDrums ? 9 : 7, false);
        performance.tracks.push_back(track);
    }
    std::erase_if(performance.tracks, [](const Track& track) { return track.strokes.empty(); });
    return performance;
}

Track& Arrangement::trackOf(Role role, Instrument instrument) {
    const Seat& seat = kSeats.at(role);
    const Track empty{instrument, seat.placement, {}, seat.part};
    // Patterns with the same role, program and voice share one track; `try_emplace` leaves an
    // existing one and its strokes alone. References into a map stay valid when others are added.
    return mBand.try_emplace({role, instrument.program, instrument.voice}, empty).first->second;
}

void Arrangement::play(Track& track, const Note& note, int velocity) const {
    track.strokes.push_back(
        {mScore.seconds(note.start), mScore.seconds(note.length) * kHeldShare, note.key, std::clamp(velocity, 1, 127)});
}

int Arrangement::velocityAt(int tick, const Section& section) const {
    const int accent = tick % mStyle.barLength == 0 ? 6 : tick % kBeat == 0 ? 3 : 0;
    // Later passes of a tune grow by 2 each, up to 4. With energy 2, the first beat of a bar in
    // pass 1 gives 74 + 18 + 2 + 6 = 100.
    const int growth = isTuneKind(section.kind) ? 2 * std::min(section.pass, 2) : -4;
    return 74 + 9 * energyOf(section.kind) + growth + accent;
}

std::vector<int> Arrangement::keysFor(const Pattern& pattern, char step, int tick, const Section& section) const {
    if (pattern.role == Role::Drum) {
        return {pattern.drum};
    }
    const Chord& chord = mTimeline.chordAt(tick);
    int lowest = kSeats.at(pattern.role).lowestKey;
    if (const size_t degree = std::string_view("1358TW").find(step); degree != std::string_view::npos) {
        // The position in "1358TW" picks the tone: the first three are the chord's tones, the
        // other three the same ones an octave up. With lowest 33, root 0 and tones 0, 4, 7, the
        // root lands on 36, '5' gives 43 and 'T' gives 52. Other steps fall through to the whole
        // chord.
        return {keyFrom(lowest, chord.root) + chord.tones[degree % 3] + (degree < 3 ? 0 : kOctave)};
    }
    // A later pass turns the chord over, but never up into the lead.
    const int ceiling = lowestLeadKey(section);
    // Odd passes fold from 4 keys higher if a full octave above that still fits under the lead:
    // chords from 53 need a ceiling of at least 69.
    if (section.pass % 2 == 1 && lowest + 4 + kOctave <= ceiling) {
        lowest += 4;
    }
    // Every chord is folded into the same octave, so its voices move by small steps.
    std::vector<int> keys;
    for (const int tone : chord.tones) {
        const int key = keyFrom(lowest, chord.root + tone);
        // A tone that reaches the lead drops an octave, unless that takes it below 45, an octave
        // above the bass's floor. With a ceiling of 60, key 62 becomes 50; with a ceiling of 55,
        // key 55 stays, since 43 is too low.
        keys.push_back(key >= ceiling && key - kOctave >= kSeats.at(Role::Bass).lowestKey + kOctave ? key - kOctave
                                                                                                    : key);
    }
    return keys;
}

/// A step to the root of the chord that follows, from below on one phrase and from above on the next.
int Arrangement::approachKey(int tick) const {
    // Folding from 2 above the bass's floor keeps the step from below in range. Root 5 gives the
    // target 41, approached from 40 or 43.
    const int target = keyFrom(kSeats.at(Role::Bass).lowestKey + 2, mTimeline.chordAt(tick + kEighth).root);
    return tick / (kPhraseBars * mStyle.barLength) % 2 == 0 ? target - 1 : target + 2;
}

void Arrangement::playPattern(const Pattern& pattern, const Section& section) {
    Track& track = trackOf(pattern.role, pattern.instrument);
    const bool isDrum = pattern.role == Role::Drum;
    const bool stopsForFills = isDrum && pattern.drum != kKick;
    const size_t barSteps = static_cast<size_t>(mStyle.barLength / kSixteenth);
    const std::string steps =
        pattern.role == Role::Arpeggio && section.pass % 2 == 1 ? reversedBars(pattern.steps, barSteps) : pattern.steps;
    const int phrase = kPhraseBars * mStyle.barLength;
    // The pattern starts afresh with the section and repeats, whatever its length; it must have at
    // least one step.
    const auto stepAt = [&](int tick) { return steps[(tick - section.start) / kSixteenth % steps.size()]; };
    // The bass walks into each new phrase of a tune.
    const auto isApproach = [&](int tick) {
        // The start of the next eighth. Testing it marks the whole last eighth of a phrase, so the
        // pattern is silent while the walk sounds. The section's own end is left out.
        const int next = tick - (tick - section.start) % kEighth + kEighth;
        return pattern.role == Role::Bass && isTuneKind(section.kind) && next < section.end &&
               (next - section.start) % phrase == 0;
    };
    // The first verse starts thin: the backbeat and the arpeggio wait for its second phrase.
    const bool waits = section.kind == SectionKind::Verse && section.pass == 0 &&
                       section.end - section.start >= 2 * phrase &&
                       (pattern.role == Role::Arpeggio || (isDrum && pattern.drum != kKick));
    const auto isSilent = [&](int tick) {
        return (stopsForFills && inFill(tick)) || (!isDrum && holdsBreath(tick)) || isApproach(tick) ||
               (waits && tick < section.start + phrase);
    };
    for (int tick = section.start; tick < section.end; tick += kSixteenth) {
        if (isApproach(tick) && (tick - section.start) % kEighth == 0) {
            play(track, {tick, kEighth, approachKey(tick)}, velocityAt(tick, section) - 4);
        }
        const char step = stepAt(tick);
        // The random draw stands last, so a number is used up just where a ghost stroke is
        // possible; moving it would change every later draw.
        const bool isGhost = isDrum && pattern.drum == kSnare && section.pass > 0 && step == '.' &&
                             tick % kBeat == kBeat - kSixteenth && mChance() % 3 == 0;
        if (isSilent(tick) || ((step == '.' || step == '-') && !isGhost)) {
            continue;
        }
        if (isGhost) {
            play(track, {tick, kSixteenth, kSnare}, velocityAt(tick, section) - 50);
            continue;
        }
        int release = tick + kSixteenth;
        // A hold also ends where silence begins, so a long chord does not ring on into the held
        // breath.
        while (release < section.end && stepAt(release) == '-' && !isSilent(release)) {
            release += kSixteenth;
        }
        const int velocity = velocityAt(tick, section) - (step == 'o' ? 32 : 8);
        // A held step moves on with the chords.
        for (int from = tick; from < release; from = mTimeline.nextChange(from)) {
            const int length = std::min(release, mTimeline.nextChange(from)) - from;
            for (const int key : keysFor(pattern, step, from, section)) {
                play(track, {from, length, key}, velocity);
            }
        }
    }
}

void Arrangement::playEnding() {
    const int tick = mTimeline.end();
    // 2.6 s less half the fade is 1.85 s, turned into ticks; `play` then holds 92% of that, about
    // 1.7 s.
    const int length = static_cast<int>((kRingSeconds - kFadeSeconds / 2) / mScore.seconds(1));
    const Section& last = mTimeline.sections.back();
    const int velocity = velocityAt(tick, last);
    for (const Pattern& pattern : mStyle.patterns) {
        if (pattern.role != Role::Drum && pattern.playsIn(SectionKind::Last)) {
            const char step = pattern.role == Role::Bass ? '1' : 'x';
            // The end tick lies past the last section, so the chord is read one tick earlier.
            for (const int key : keysFor(pattern, step, tick - 1, last)) {
                play(trackOf(pattern.role, pattern.instrument), {tick, length, key}, velocity - 6);
            }
        }
    }
    for (const char* drum : {"kick", "crash"}) {
        play(drums(), {tick, length, *findDrum(drum)}, velocity);
    }
}

void Arrangement::humanise(Track& track, double seconds, int velocities, bool keepsTime) {
    const auto around = [&](int spread) {
        // A spread of 6 takes the remainder by 13 and yields -6 to 6. The generator's numbers are
        // fixed by the standard, while those of the library's distributions may differ between
        // implementations.
        return static_cast<int>(mChance() % static_cast<unsigned>(2 * spread + 1)) - spread;
    };
    constexpr int kSteps = 8;
    for (Stroke& stroke : track.strokes) {
        stroke.velocity = std::clamp(stroke.velocity + around(velocities), 1, 127);
        // The kick keeps the pulse steady. The kit has to be checked too, since 36 is an ordinary
        // note for a bass.
        const bool isKick = track.instrument.isKit && stroke.key == kKick;
        if (!keepsTime && !isKick) {
            // Moves the start by up to `seconds` either way in eighths of it: 0.008 gives steps of
            // 1 ms. A stroke at the very beginning cannot slip below zero.
            stroke.start = std::max(0.0, stroke.start + seconds * around(kSteps) / kSteps);
        }
    }
}

Performance arrange(const Score& score, const Timeline& timeline) {
    return Arrangement(score, timeline).perform();
}

}  // namespace bake
