#include "music/Timeline.h"

#include <algorithm>
#include <cmath>

#include "music/Chart.h"

namespace bake {
namespace {

/// The game drops a pick-up after this much time without tiles.
constexpr int kPickUpRest = 12 * kBeat;
/// The tiles start after this many beats of the band alone.
constexpr int kLeastOpening = 4 * kBeat;
constexpr int kMostOpening = 8 * kBeat;
/// The band plays on under the reward that follows the last tile.
constexpr double kOutroSeconds = 3.2;

class Builder {
public:
    explicit Builder(const Score& score) : mScore(score), mBar(score.style.barLength) { mTimeline.barLength = mBar; }

    Timeline build() {
        const std::vector<Pass>& form = mScore.form;
        addBand(SectionKind::Intro, form.front(), introBars());
        for (size_t index = 0; index < form.size(); ++index) {
            if (form[index].strain.empty()) {
                addBand(SectionKind::Break, form[index + 1], breakBars(form[index + 1]));
            } else {
                addTune(form[index]);
            }
        }
        const int outroBars = static_cast<int>(std::ceil(kOutroSeconds / mScore.seconds(mBar)));
        addBand(SectionKind::Outro, form.back(), outroBars);
        return std::move(mTimeline);
    }

private:
    const Strain& strainOf(const Pass& pass) const { return mScore.strains.at(pass.strain); }

    /// Where the first note of a pass lies against its first downbeat: below 0 for an upbeat.
    int firstNote(const Pass& pass) const { return strainOf(pass).notes.front().start; }

    /// As many bars as keep the opening within its beats.
    int introBars() const {
        const int first = firstNote(mScore.form.front());
        int bars = 1;
        while ((bars + 1) * mBar + first <= kMostOpening) {
            ++bars;
        }
        while (bars * mBar + first < kLeastOpening) {
            ++bars;
        }
        return bars;
    }

    /// Just long enough that no tile falls for the rest that drops a pick-up.
    int breakBars(const Pass& next) const {
        int lastTileEnd = mNow;
        for (const Note& note : mTimeline.sections.back().notes) {
            lastTileEnd = note.start + tileLength(note);
        }
        const int rest = mNow - lastTileEnd + firstNote(next);
        return std::max(1, (kPickUpRest - rest + mBar - 1) / mBar);
    }

    /// Appends the chords of a strain from tick `from` to its end, starting with the one in force there.
    void addChords(const Pass& pass, int from) {
        for (ChordChange change : strainOf(pass).chords) {
            change.start = mNow + std::max(0, change.start - from);
            change.chord.root = (change.chord.root + pass.transposition + 2 * kOctave) % kOctave;
            if (!mTimeline.chords.empty() && mTimeline.chords.back().start == change.start) {
                mTimeline.chords.pop_back();
            }
            mTimeline.chords.push_back(change);
        }
        mNow += strainOf(pass).length - from;
    }

    /// The band alone, on the last bars of a strain: they lead into its start.
    void addBand(SectionKind kind, const Pass& pass, int bars) {
        const int start = mNow;
        const int strainBars = strainOf(pass).length / mBar;
        for (int left = bars; left > 0; left -= std::min(left, strainBars)) {
            addChords(pass, strainOf(pass).length - std::min(left, strainBars) * mBar);
        }
        mTimeline.sections.push_back({.kind = kind, .pass = passOf(kind), .start = start, .end = mNow});
    }

    void addTune(const Pass& pass) {
        Section section{.kind = pass.kind, .pass = passOf(pass.kind), .start = mNow, .hasGuest = pass.hasGuest};
        for (const Note& note : strainOf(pass).notes) {
            section.notes.push_back({mNow + note.start, note.length, note.key + pass.transposition});
        }
        makeWayForUpbeat(section.notes.front().start);
        addChords(pass, 0);
        section.end = mNow;
        mTimeline.sections.push_back(std::move(section));
    }

    int passOf(SectionKind kind) const {
        return static_cast<int>(std::ranges::count(mTimeline.sections, kind, &Section::kind));
    }

    void makeWayForUpbeat(int start) {
        std::vector<Note>& notes = mTimeline.sections.back().notes;
        std::erase_if(notes, [&](const Note& note) { return note.start >= start; });
        if (!notes.empty()) {
            notes.back().length = std::min(notes.back().length, start - notes.back().start);
        }
    }

    const Score& mScore;
    const int mBar;
    Timeline mTimeline;
    int mNow = 0;
};

}  // namespace

const Chord& Timeline::chordAt(int tick) const {
    return std::prev(std::ranges::upper_bound(chords, tick, {}, &ChordChange::start))->chord;
}

int Timeline::nextChange(int tick) const {
    const auto next = std::ranges::upper_bound(chords, tick, {}, &ChordChange::start);
    return next == chords.end() ? end() : next->start;
}

Timeline layOut(const Score& score) {
    return Builder(score).build();
}

}  // namespace bake
