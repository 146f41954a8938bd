/*
 * Decides where the drums break out of their pattern in a section, and plays those moments.
 * Planning fills three members: the fill spans, the band's silent beat and the stretch of the
 * riser. The patterns ask about the first two while they are laid down, and playing the fills
 * afterwards uses the same spans and finishes with the riser. The plan holds for one section, so
 * planning and playing must alternate.
 */
#include <algorithm>

#include "music/Arrangement.h"

namespace bake {
namespace {

constexpr int kPhraseBars = 4;
/// A phrase in a first pass ends with no more than this much of its fill; later ones get all of it on every
/// second phrase.
constexpr size_t kShortFill = 4;
constexpr int kSnare = 38;
constexpr int kRiserFloor = 48;

// No next section means the end of the song. The chorus kind implies that there is a next one,
// which `planFills` relies on.
FillKind fillBefore(const Section* next) {
    if (!next) {
        return FillKind::Ending;
    }
    switch (next->kind) {
        case SectionKind::Chorus:
        case SectionKind::Last: return FillKind::Chorus;
        case SectionKind::Bridge: return FillKind::Bridge;
        default: return FillKind::Phrase;
    }
}

}  // namespace

void Arrangement::planFills(size_t index) {
    const Section& section = mTimeline.sections[index];
    const Section* next = index + 1 < mTimeline.sections.size() ? &mTimeline.sections[index + 1] : nullptr;
    const int phrase = kPhraseBars * mStyle.barLength;
    mFills.clear();
    mBreath = mRise = {};
    for (int at = section.start + phrase; at < section.end; at += phrase) {
        const bool isLong = (at - section.start) % (2 * phrase) == 0;
        // In a section of 16 bars the inner phrase ends fall after bars 4, 8 and 12. A first pass
        // fills after 8, later passes after all three, and an intro after none.
        if (section.kind == SectionKind::Intro || (section.pass == 0 && !isLong)) {
            continue;
        }
        const size_t steps = mStyle.fills.at(FillKind::Phrase).size();
        const int length = static_cast<int>(isLong && section.pass > 0 ? steps : std::min(steps, kShortFill));
        mFills.push_back({at - length * kSixteenth, at, FillKind::Phrase});
    }
    const FillKind kind = fillBefore(next);
    const int length = static_cast<int>(mStyle.fills.at(kind).size()) * kSixteenth;
    // A section shorter than its closing fill gets just the end of that fill.
    mFills.push_back({std::max(section.start, section.end - length), section.end, kind});
    if (kind == FillKind::Chorus) {
        mBreath = {section.end - kBeat, section.end};
        const int bars = section.kind == SectionKind::Break ? 2 : 1;
        // The lead may enter with an upbeat before its section starts; the riser stops there to
        // leave it alone.
        const int upbeat = next->isTune() ? next->notes.front().start : next->start;
        mRise = {std::max(section.start, section.end - bars * mStyle.barLength), std::min(upbeat, section.end)};
    }
}

bool Arrangement::inFill(int tick) const {
    return std::ranges::any_of(mFills, [&](const FillSpan& span) { return tick >= span.start && tick < span.end; });
}

bool Arrangement::holdsBreath(int tick) const {
    return tick >= mBreath.first && tick < mBreath.second;
}

void Arrangement::playFills(const Section& section) {
    const bool opens =
        section.kind == SectionKind::Chorus || section.kind == SectionKind::Last || section.kind == SectionKind::Bridge;
    if (opens) {
        play(drums(), {section.start, 2 * kBeat, *findDrum("crash")}, velocityAt(section.start, section) + 4);
    }
    for (const FillSpan& span : mFills) {
        const Fill& fill = mStyle.fills.at(span.kind);
        const int count = (span.end - span.start) / kSixteenth;
        // Shortened fills keep their end, so they still lead into the next phrase: 4 steps of a
        // 16-step fill are steps 12 to 15. This needs spans no longer than the fill, as planned
        // above.
        const size_t first = fill.size() - static_cast<size_t>(count);
        // A build into a chorus rises from soft; the others keep the section's strength.
        const bool builds = span.kind == FillKind::Chorus;
        int velocity = builds ? 58 : velocityAt(span.start, section) - 16;
        for (int step = 0; step < count; ++step) {
            if (const std::optional<int> drum = fill[first + static_cast<size_t>(step)]) {
                play(drums(), {span.start + step * kSixteenth, kSixteenth, *drum}, velocity);
            }
            // Strength grows on empty steps too, so the swell follows time and not the number of
            // strokes. A build goes from 58 to its limit of 118 in twelve steps.
            velocity = std::min(velocity + (builds ? 5 : 2), 118);
        }
        if (builds && section.kind != SectionKind::Intro) {
            // The bar before the fill: a snare on each eighth, from a whisper.
            const int from = std::max(section.start, span.start - mStyle.barLength);
            for (int tick = from; tick < span.start; tick += kEighth) {
                // Multiplied before dividing, to keep whole-number steps fine: eight eighths give
                // 40, 43, 47, 51, 55, 58, 62 and 66.
                play(drums(), {tick, kSixteenth, kSnare}, 40 + 30 * (tick - from) / std::max(1, span.start - from));
            }
        }
    }
    playRiser();
}

/// Chord tones, an eighth apart, climbing towards the lead and swelling as they go.
void Arrangement::playRiser() {
    if (!mStyle.riser || mRise.second - mRise.first < kBeat) {
        return;
    }
    const int ceiling = lowestLeadKey(mTimeline.sections.front()) - 1;
    const int steps = (mRise.second - mRise.first) / kEighth;
    int key = kRiserFloor;
    for (int step = 0; step < steps; ++step) {
        const int tick = mRise.first + step * kEighth;
        const Chord& chord = mTimeline.chordAt(tick);
        while (!chord.contains(key)) {
            ++key;
        }
        // Once past the ceiling, the line falls back to the highest chord tone below it and
        // repeats that. With tones 0, 4, 7 and a ceiling of 55 it runs 48, 52, 55, 55.
        if (key > ceiling) {
            key = ceiling;
            while (!chord.contains(key)) {
                --key;
            }
        }
        // Tones start an eighth apart but may last a beat, so they overlap; the last ones are cut
        // where the rise ends.
        play(mRiser, {tick, std::min(kBeat, mRise.second - tick), key}, 50 + 50 * step / std::max(1, steps - 1));
        ++key;
    }
}

}  // namespace bake
