/*
 * Holds one table row as plain properties, with defaults and no logic: the stage's general values,
 * then the same six fields for each of three phases.
 */
#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// A row of "data/checkpoint_new.csv": a new player's stage, with three phases of hazards.
class CheckpointNewModel : public BaseDataModel {
public:
    PROPERTY(int, CheckpointId, 1);
    /// The tiles to shoot.
    PROPERTY(int, CheckpointScore, 50);
    /// The song id.
    PROPERTY(int, CheckpointAll, 2000);
    PROPERTY(std::string, CheckpointName);
    PROPERTY(int, CheckpointBpm, 90);
    PROPERTY(int, CheckpointBaseMap, 1);
    PROPERTY(int, CheckpointColour, 1);

    // The number at the end of a name is the phase. All three phases share their defaults, so a
    // change to one usually needs its twins changed below.
    PROPERTY(int, CheckpointLevel1, 1);
    // Minimum and maximum start equal, so an unfilled phase gives one value, 5, and not a span.
    PROPERTY(int, CheckpointTimeMin1, 5);
    PROPERTY(int, CheckpointTimeMax1, 5);
    PROPERTY(int, CheckpointNumberMin1, 1);
    PROPERTY(int, CheckpointNumberMax1, 1);
    PROPERTY(int, CheckpointSpeed1, 90);

    PROPERTY(int, CheckpointLevel2, 1);
    PROPERTY(int, CheckpointTimeMin2, 5);
    PROPERTY(int, CheckpointTimeMax2, 5);
    PROPERTY(int, CheckpointNumberMin2, 1);
    PROPERTY(int, CheckpointNumberMax2, 1);
    PROPERTY(int, CheckpointSpeed2, 90);

    PROPERTY(int, CheckpointLevel3, 1);
    PROPERTY(int, CheckpointTimeMin3, 5);
    PROPERTY(int, CheckpointTimeMax3, 5);
    PROPERTY(int, CheckpointNumberMin3, 1);
    PROPERTY(int, CheckpointNumberMax3, 1);
    PROPERTY(int, CheckpointSpeed3, 90);
};
