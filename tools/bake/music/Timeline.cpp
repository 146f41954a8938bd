#include "music/Timeline.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kTurnaroundBars = 2;
/// Longer than the twelve beats of rests that drop a pick-up, even with an upbeat taken off.
constexpr int kBreakLength = 15 * kBeat;
/// The band plays on under the reward that follows the last tile.
constexpr double kOutroSeconds = 3.2;

class Builder {
public:
    explicit Builder(const Score& score) : mScore(score), mTurnaround(kTurnaroundBars * score.style.barLength) {}

    Timeline build() {
        const std::vector<Pass>& form = mScore.form;
        addTurnarounds(Section::Kind::Intro, form.front(), 1, mTurnaround);
        for (size_t index = 0; index < form.size(); ++index) {
            if (form[index].strain.empty()) {
                addTurnarounds(Section::Kind::Break, form[index + 1], 2, kBreakLength);
            } else {
                addTune(form[index]);
            }
        }
        addTurnarounds(Section::Kind::Outro, form.back(), 2, static_cast<int>(kOutroSeconds / mScore.seconds(1)));
        return std::move(mTimeline);
    }

private:
    const Strain& strainOf(const Pass& pass) const { return mScore.strains.at(pass.strain); }

    /// Appends the chords of a strain from tick `from` to its end.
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

    /// The band alone, on the last bars of a strain.
    void addTurnarounds(Section::Kind kind, const Pass& pass, int energy, int leastLength) {
        const int start = mNow;
        while (mNow - start < leastLength) {
            addChords(pass, strainOf(pass).length - mTurnaround);
        }
        mTimeline.sections.push_back({.kind = kind, .start = start, .end = mNow, .energy = energy});
    }

    void addTune(const Pass& pass) {
        Section section{.start = mNow, .energy = pass.energy, .hasGuest = pass.hasGuest};
        for (const Note& note : strainOf(pass).notes) {
            section.notes.push_back({mNow + note.start, note.length, note.key + pass.transposition});
        }
        makeWayForUpbeat(section.notes.front().start);
        addChords(pass, 0);
        section.end = mNow;
        mTimeline.sections.push_back(std::move(section));
    }

    void makeWayForUpbeat(int start) {
        std::vector<Note>& notes = mTimeline.sections.back().notes;
        std::erase_if(notes, [&](const Note& note) { return note.start >= start; });
        if (!notes.empty()) {
            notes.back().length = std::min(notes.back().length, start - notes.back().start);
        }
    }

    const Score& mScore;
    const int mTurnaround;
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
