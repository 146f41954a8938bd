#pragma once

#include <set>

#include "music/Style.h"

namespace bake {

struct ChordChange {
    int start = 0;
    Chord chord;
};

/// A tune of whole bars with its chords. An upbeat lies before tick 0, in the last bar of whatever comes first.
struct Strain {
    std::vector<Note> notes;
    std::vector<ChordChange> chords;
    int length = 0;
};

/// What a stretch of the song is for. The band's patterns name the kinds in which they play, by the letters
/// i v c b l k o; the ones with a tune are the four in the middle.
enum class SectionKind { Intro, Verse, Chorus, Bridge, Last, Break, Outro };

/// 1 calm to 3 climax: the dynamics of a kind.
int energyOf(SectionKind kind);

/// One entry of the form: a strain, or, without a name, a break for the band alone that drops a pick-up.
struct Pass {
    std::string strain;
    SectionKind kind = SectionKind::Break;
    bool hasGuest = false;
    int transposition = 0;
};

struct Score {
    Location where;
    int id = 0;
    int icon = 0;
    std::string title;
    std::string author;
    std::set<std::string> flags;
    int tempo = 0;  // quarter notes a minute
    Style style;
    Instrument lead;
    Instrument guest;
    /// Answers the lead in its rests in later passes.
    Instrument counter;
    std::map<std::string, Strain> strains;
    std::vector<Pass> form;

    bool is(const std::string& flag) const { return flags.contains(flag); }
    double seconds(int ticks) const { return ticks * 60.0 / (tempo * kBeat); }
};

Score readScore(const fs::path& path, const Styles& styles);

}  // namespace bake
