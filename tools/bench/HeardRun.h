// The densest song played in the real window into the null sink, and when each of its notes was seen and heard. Each
// note is found in the recording by matching 200 ms of the song file around it, near where its tile was seen.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ShownField.h"

class HeardRun {
public:
    /// Beside one busy thread per core when `isLoaded`.
    explicit HeardRun(bool isLoaded);
    explicit HeardRun(std::unique_ptr<BusyCores> load);

    void play(const ShownField::Event& event = {}) { mField.play(event); }

    /// Seen minus heard of every note that was found, in milliseconds, by when it was heard (steady seconds). Throws
    /// when too few were found.
    std::map<double, double> offsets() const;
    /// Dropouts in the recording, from the first note found to the last: runs of silence where the song has sound, and
    /// jumps in where the recording lies against the song between two notes with no such run between them.
    int countDropouts() const;

    double noteTime(double share) const { return mNotes.at(std::lround(share * (mNotes.size() - 1))); }
    ShownField& field() { return mField; }
    const Recording& recording() const { return mField.recording(); }

private:
    /// Where a note lies in the song and in the recording, in samples.
    struct Anchor {
        long song;
        long recorded;
    };

    struct Note {
        double seen;
        Anchor anchor;
    };

    /// Where the song's `playTime` lies in the recording, looked for near the recording's sample `guess`.
    std::optional<Anchor> find(double playTime, double guess) const;
    /// Every note that was seen and found, in the song's order. Throws when too few were found.
    std::vector<Note> notes() const;
    const std::vector<float>& recordingCoarse() const;
    /// For TONVALE_BENCH_VERBOSE: what the run saw and heard.
    void describe(const std::map<double, double>& offsets) const;

    ShownField mField;
    Samples mNotes;
    std::vector<float> mSong;
    std::vector<float> mSongCoarse;
    mutable std::vector<float> mRecordingCoarse;
};
