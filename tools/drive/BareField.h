// A field without a host screen, for tests and measurements. It is set up as its host would, on the running scene, and
// counts what the host would hear.
#pragma once

#include "gameplay/BlocksLayer.h"

/// The stored difficulty codes.
enum Rank { kEasy = 0, kHard = 1, kNormal = 2, kExpert = 4 };

class BareField {
public:
    enum Mode { kSong, kNewCheckpoint, kHomeStage };

    /// Makes the player one who is past the first game, and selects the song, whose audio is put on the device.
    static SongModel* select(int songId, Rank rank);

    /// For the selected song, from its beginning. `target` is a home stage's.
    explicit BareField(Mode mode = kSong, int target = 0);
    ~BareField();
    BareField(const BareField&) = delete;

    BlocksLayer* operator->() const { return mField; }

    int starts = 0;
    int deaths = 0;
    /// Songs played to their end.
    int finishes = 0;
    int passes = 0;
    int exits = 0;
    int coins = 0;

private:
    RefPtr<BlocksLayer> mField;
};
