#pragma once

#include "HomeTest.h"
#include "myad/Shots.h"
#include "player/LevelInfoManager.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

/// A player on the home scene, at level 1 without experience, whose songs may be tied to player levels.
class LevelTest : public HomeTest {
protected:
    LevelTest() {
        levels->init();
        openHome();
    }
    ~LevelTest() override { SongRecordManager::getInstance()->resetAll(); }

    /// The first `count` listed songs unlock at `level`.
    std::vector<SongRecordModel*> tieSongs(int count, int level, int skip = 0) {
        std::vector<SongRecordModel*> tied;
        for (const auto& record : SongRecordManager::getInstance()->getRecords()) {
            if (record->getAll() != 0 || skip-- > 0) continue;
            if (static_cast<int>(tied.size()) == count) break;
            record->setUnlockType(kSongUnlockLevel);
            record->setUnlockVal(level);
            tied.push_back(record.get());
        }
        return tied;
    }

    LevelInfoManager* levels = LevelInfoManager::getInstance();
};
