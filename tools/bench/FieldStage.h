// A field on an empty scene, played by the driver's hand, for the measurements of play.
#pragma once

#include <functional>
#include <vector>

#include "Autoplay.h"
#include "BareField.h"
#include "Driver.h"
#include "Process.h"
#include "Runtime.h"

using Samples = std::vector<double>;

/// Throws when there is nothing to take it from.
double quantile(Samples samples, double share);
double mean(const Samples& samples);

/// When each note that has a tile sounds, in seconds.
Samples noteTimes(int songId);
/// The song with the most tiles a second.
int densestSong();
/// The song that TONVALE_BENCH_SONG names, or else the densest. Throws for an id that is no song.
int chosenSong();

class Stage {
public:
    /// On the chosen song.
    Stage();

    /// Calls `frame`, which lets time pass, until the song and its gold rain are through.
    void play(const std::function<void(const BareField&)>& frame, Rank rank = kNormal);
    /// The same, but `frame` may stop it early by returning false.
    void playWhile(const std::function<bool(const BareField&)>& frame, Rank rank = kNormal);

private:
    static Settings savingIn(const TemporaryFolder& folder);

    TemporaryFolder mSave;

public:
    Runtime runtime;
    Driver driver;
    int songId = 0;
    /// The hand that plays, while it plays.
    Autoplayer* player = nullptr;
};
