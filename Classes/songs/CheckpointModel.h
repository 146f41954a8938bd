#pragma once

#include "songs/BaseDataModel.h"

/// A row of "data/checkpoint.csv".
class CheckpointModel : public BaseDataModel {
public:
    PROPERTY(int, CheckpointId, 1);
    /// The tiles to shoot; -1 for the song's short count.
    PROPERTY(int, CheckpointScore, 50);
    /// The song id; -1 for a random song.
    PROPERTY(int, CheckpointAll, 2000);
    PROPERTY(int, CheckpointBpm, 90);
};
