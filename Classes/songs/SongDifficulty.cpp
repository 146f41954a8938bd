/*
 * Maps the stored difficulty codes to difficulties, giving no value for a code outside 0 to 4, and
 * applies that mapping to the player's level rank type.
 */
#include "songs/SongDifficulty.h"

#include "player/GameData.h"

std::optional<SongDifficulty> songDifficultyOf(int code) {
    switch (code) {
        case 0: return SongDifficulty::Easy;
        case 1: return SongDifficulty::Hard;
        case 2:
        case 3: return SongDifficulty::Normal;
        case 4: return SongDifficulty::Expert;
        default: return std::nullopt;
    }
}

std::optional<SongDifficulty> currentSongDifficulty() {
    return songDifficultyOf(GameData::getInstance()->getLevelRankType());
}
