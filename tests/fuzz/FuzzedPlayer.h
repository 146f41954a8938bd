#pragma once

#include "io/Store.h"
#include "player/GameData.h"

/// The player with an empty save, so that the keys of earlier inputs do not pile up.
inline GameData& freshPlayer() {
    GameData& player = *GameData::getInstance();
    for (const std::string& key : Store::keys()) Store::remove(key);
    return player;
}

inline bool areCoinsInRange(const GameData& player) {
    return player.getGoldNum() >= 0 && player.getGoldNum() <= GameData::kMaxGold;
}
