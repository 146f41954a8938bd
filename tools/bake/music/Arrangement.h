#pragma once

#include <random>

#include "music/Performance.h"
#include "music/Timeline.h"

// How the band is set, section by section.
//  - The style's patterns play in the sections of their kinds; they vary from pass to pass (voicings, passing notes,
//    ghost strokes) and by phrase, so that no two stretches are copies.
//  - The kit stops for each fill; a fill is chosen by where it falls, and one into a chorus is a build: the band holds
//    its breath for a beat while the drums rise.
//  - Nothing from the band takes the lead's place: the counter answers in the lead's rests, and the chords and the pad
//    sit below it.
//  - Hands are not machines: velocities and timings waver, from a seed that the score gives, so that the same score
//    always makes the same performance. The lead keeps its time, since the tiles fall on it.
// Arranger.cpp sets the band, ArrangerLines.cpp the voices around the tune, ArrangerDrums.cpp the fills, builds and
// breaks.
namespace bake {

class Arrangement {
public:
    Arrangement(const Score& score, const Timeline& timeline);

    Performance perform();

private:
    struct FillSpan {
        int start = 0;
        int end = 0;
        FillKind kind = FillKind::Phrase;
    };

    // The band.
    void playPattern(const Pattern& pattern, const Section& section);
    std::vector<int> keysFor(const Pattern& pattern, char step, int tick, const Section& section) const;
    int approachKey(int tick) const;
    void playEnding();

    // The voices around the tune.
    void playTune(const Section& section);
    void playCounter(const Section& section);
    /// The lowest note of the lead in a section, or of the whole song for one without a tune.
    int lowestLeadKey(const Section& section) const;

    // The drums' own moments.
    void planFills(size_t index);
    void playFills(const Section& section);
    void playRiser();
    bool inFill(int tick) const;
    /// The band is silent for the last beat before a chorus.
    bool holdsBreath(int tick) const;

    void humanise(Track& track, double seconds, int velocities, bool keepsTime);

    Track& trackOf(Role role, Instrument instrument);
    Track& drums() { return trackOf(Role::Drum, mStyle.kit); }
    void play(Track& track, const Note& note, int velocity) const;
    int velocityAt(int tick, const Section& section) const;

    const Score& mScore;
    const Style& mStyle;
    const Timeline& mTimeline;
    std::mt19937 mChance;
    Track mLead;
    Track mGuest;
    Track mHarmony;
    Track mCounter;
    Track mRiser;
    std::map<std::tuple<Role, int, int>, Track> mBand;
    std::vector<FillSpan> mFills;
    /// Where the band falls silent before a chorus, and where the riser climbs: none when both ends are equal.
    std::pair<int, int> mBreath;
    std::pair<int, int> mRise;
};

}  // namespace bake
