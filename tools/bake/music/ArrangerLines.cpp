#include <algorithm>

#include "music/Arrangement.h"
#include "music/Chart.h"

namespace bake {
namespace {

/// The counter keeps between these distances below the lead, so that it is heard as a second line.
constexpr int kCounterNearest = 3;
constexpr int kCounterFarthest = 15;
/// Above this a doubling is shrill.
constexpr int kHighestGuestKey = 88;

bool hasCounter(const Section& section) {
    switch (section.kind) {
        case SectionKind::Verse:
        case SectionKind::Chorus: return section.pass > 0;
        case SectionKind::Last: return true;
        default: return false;
    }
}

}  // namespace

int Arrangement::lowestLeadKey(const Section& section) const {
    const auto lowest = [](const Section& tune) { return std::ranges::min(tune.notes, {}, &Note::key).key; };
    if (section.isTune()) {
        return lowest(section);
    }
    int key = kHighestKey;
    for (const Section& tune : mTimeline.sections) {
        key = tune.isTune() ? std::min(key, lowest(tune)) : key;
    }
    return key;
}

void Arrangement::playTune(const Section& section) {
    for (const Note& note : section.notes) {
        const int velocity = velocityAt(note.start, section) + 8;
        play(mLead, note, section.hasGuest ? velocity - 6 : velocity);
        if (section.hasGuest) {
            // In the last chorus the guest doubles the lead an octave up, where it still can.
            const bool soars = section.kind == SectionKind::Last && note.key + kOctave <= kHighestGuestKey;
            play(mGuest, {note.start, note.length, soars ? note.key + kOctave : note.key}, velocity - 4);
        }
        // The last chorus gets a second voice, a third or so below the lead.
        const Chord& chord = mTimeline.chordAt(note.start);
        if (section.kind == SectionKind::Last && chord.contains(note.key) && note.start % kEighth == 0) {
            Note below{note.start, std::min(note.length, mTimeline.nextChange(note.start) - note.start), note.key - 3};
            while (!chord.contains(below.key)) {
                --below.key;
            }
            play(mHarmony, below, velocity - 14);
        }
    }
}

/// In later passes, a line of chord tones answers the lead wherever it rests or holds for a beat or more.
void Arrangement::playCounter(const Section& section) {
    if (!hasCounter(section)) {
        return;
    }
    bool rises = section.pass % 2 == 0;
    for (size_t index = 0; index < section.notes.size(); ++index) {
        const Note& note = section.notes[index];
        const int next = index + 1 < section.notes.size() ? section.notes[index + 1].start : section.end;
        const int from = (note.start + std::max(tileLength(note), kEighth) + kEighth - 1) / kEighth * kEighth;
        if (next - from < kBeat) {
            continue;
        }
        const auto inReach = [&](int key) {
            return key <= note.key - kCounterNearest && key >= note.key - kCounterFarthest;
        };
        int key = note.key - kCounterNearest;
        for (int tick = from; tick + kEighth <= next; tick += kBeat) {
            const Chord& chord = mTimeline.chordAt(tick);
            const auto toneFrom = [&](int start, int step) {
                while (!chord.contains(start)) {
                    start += step;
                }
                return start;
            };
            int wanted = toneFrom(key + (rises ? 1 : -1), rises ? 1 : -1);
            if (!inReach(wanted)) {
                rises = !rises;
                wanted = toneFrom(key + (rises ? 1 : -1), rises ? 1 : -1);
            }
            if (!inReach(wanted)) {
                wanted = toneFrom(note.key - kCounterNearest, -1);
            }
            key = wanted;
            play(mCounter, {tick, std::min(kBeat, next - tick), key}, velocityAt(tick, section) - 10);
        }
        rises = !rises;
    }
}

}  // namespace bake
