/*
 * Holds one table row as plain numbers, with defaults for what is not filled in, and computes
 * nothing itself.
 */
#pragma once

#include "songs/BaseDataModel.h"

/// A row of "data/difficulty.csv": how the field places and moves its tiles at one level.
class DifficultyModel : public BaseDataModel {
public:
    PROPERTY(int, Difficulty);
    PROPERTY(float, LeftScope, 0.5f);
    PROPERTY(float, RightScope, 2.5f);
    PROPERTY(float, IntervalMin);
    PROPERTY(float, IntervalMax, 0.5f);
    PROPERTY(float, Interval, 0.3f);
    // The maximum comes before the minimum here, unlike in the pairs around it.
    PROPERTY(float, MoveMax);
    PROPERTY(float, MoveMin);
    PROPERTY(float, SpeedTime);
    PROPERTY(int, MoveNum);
    // Both bounds start at 1, so an unfilled row describes a single scale, not a range.
    PROPERTY(float, BlockScaleMin, 1);
    PROPERTY(float, BlockScaleMax, 1);
    PROPERTY(int, ScaleNum, 1);
    PROPERTY(float, IntervalKorKL, 1);
    PROPERTY(float, IntervalDistance, 0.4f);
    PROPERTY(int, SpeedUpNum);
    PROPERTY(float, SpeedUpMin);
    PROPERTY(float, SpeedUpMax);
    PROPERTY(float, StoneTimeMin);
    PROPERTY(float, StoneTimeMax);
    PROPERTY(int, StoneSpeed);
};
