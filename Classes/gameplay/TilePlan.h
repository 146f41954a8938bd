// Where a note's tile goes and what kind it is. A column is the place of its left edge, in unit widths.
#pragma once

#include <string_view>

class BlockNode;
class DifficultyModel;

struct TilePlan {
    enum class Special { None, Gold, Speed, Move, Scale };

    /// On an excellent chart a note's first character is its column, and the second its kind.
    static TilePlan fromNoteText(std::string_view text);

    /// Gives a tile that is in its row the special's movement and picture.
    void dress(BlockNode& tile) const;

    float column = 0.5f;
    Special special = Special::None;
};

/// `step` to one side of `last`, within the difficulty's scope.
float stepColumn(const DifficultyModel& difficulty, float last, float step);
/// Anywhere in the scope whose distance from `last` the difficulty allows.
float drawColumn(const DifficultyModel& difficulty, float last);

/// What the endless lap adds to a row's speed multiple after `played` tiles of a song of `tilesPerLap`.
float endlessSpeedGain(float tempo, int played, int tilesPerLap);
