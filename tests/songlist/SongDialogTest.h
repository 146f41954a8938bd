#pragma once

#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "Driver.h"
#include "core/Clock.h"
#include "player/GameData.h"
#include "songs/SongRecordModel.h"

/// TONVALE_SHOTS=FOLDER keeps a picture of each dialog there, to be looked at.
inline void keepShot(const Driver& drive, std::string_view name) {
    if (const char* folder = std::getenv("TONVALE_SHOTS")) drive.shot(fmt::format("{}/{}.png", folder, name));
}

/// Locks the song for `seconds` more by the network's time, which it asks for first.
inline void lockFor(Driver& drive, SongRecordModel* record, std::int64_t seconds) {
    GameData* player = GameData::getInstance();
    player->onHttpRequest();
    drive.waitUntil([&] { return player->getHttpComplete(); });
    const std::int64_t elapsed = Clock::nowSeconds() + player->getJetLag() - player->getOpenTime(record->getID());
    record->setIsLock(2);
    record->setLockTime(static_cast<int>(elapsed + seconds));
}
