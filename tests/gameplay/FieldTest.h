#pragma once

#include <fmt/format.h>

#include "Autoplay.h"
#include "BareField.h"
#include "gameplay/BlockRow.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "support/GameTest.h"

/// Runs on short charts of its own, at 120 beats a minute: a tile is 320 high and takes a quarter of a second.
class FieldTest : public GameTest {
protected:
    static constexpr int kSongId = 2000;

    /// `notes` after two seconds of rest. "LM" is one tile, "K" a third more, "HI" sixteen.
    static SongModel* compose(const std::string& notes, Rank rank, bool excellent = true) {
        SongModel* song = BareField::select(kSongId, rank);
        song->setBPM(120);
        song->setNewBpm(120);
        song->setIsExcellent(excellent);
        EXPECT_TRUE(song->parseChart(fmt::format(
            R"({{"chapters":[{{"bpm":120,"baseBeats":24,"periods":[{{"main":"mute[IJ],{}"}}]}}]}})", notes)));
        int tiles = 0;
        SongManager::getInstance()->reset();
        while (const SongNoteModel* note = SongManager::getInstance()->nextTile()) tiles += !note->getIsEmpty();
        song->setTilesNum(tiles);
        song->setShortTiles(tiles);
        return song;
    }

    static std::string times(int count, const std::string& notes) {
        return fmt::format("{}", fmt::join(std::vector(count, notes), ","));
    }

    /// A touch that leaves the sight where it is: in the middle, over column "f" and out of reach of "b" and "c".
    void touch() { drive.tap(Vec2(360, 400)); }

    void waitFor(const std::function<bool()>& done, double seconds = 20) {
        ASSERT_TRUE(drive.waitUntil(done, seconds));
    }

    GameData& data = *GameData::getInstance();
};
