#include "player/GoldAdRefill.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Names.h"
#include "player/GameData.h"

std::string goldAdCountdown() {
    const int seconds = std::max(GameData::getInstance()->getShenyuTime(), 0);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void refillGoldAds() {
    GameData* player = GameData::getInstance();
    const int videos = player->getShowGoldAdNum();
    if (videos >= GameData::kMaxGoldAds) return;
    const int remaining = player->getShenyuTime();
    if (remaining > 0) return;
    // This also sets the next refill, so an observer that comes back here finds nothing due.
    player->setShowGoldAdNum(videos + 1 - remaining / GameData::kGoldAdRefillSeconds);
    postNotification(notice::kSetSongUnlock);
}
