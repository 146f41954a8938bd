/*
 * Gives song tests a private package that they can fill with their own songs and charts. The
 * fixture copies the real tables into a temporary folder and makes that folder the asset root. The
 * static helpers build the text of a song list or a chart, and package() or download() writes it
 * to the asset or the writable root. The tests then read everything back through the same managers
 * that the game uses.
 */
#pragma once

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "io/Files.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

/// A package with the game's tables, into which a test writes its own songs before it first asks for the catalogue.
class CatalogueTest : public GameTest {
protected:
    /// A row of the song list, by column.
    using Cells = std::map<int, std::string>;
    // The numbers are positions in a row, counted from 0. Those without a name, such as 0 and 6,
    // are written as blank cells.
    enum Column { kId = 1, kName, kUnlockType, kUnlockVal, kTiles, kBpm = 7, kUnlisted = 11, kShortTiles = 14 };

    CatalogueTest() {
        // The copy has to come before setRoots(), since getAssetPath() still names the real
        // package here. Tables that a test does not replace keep their real content.
        std::filesystem::copy(Files::getAssetPath() + "data", std::filesystem::path(mPackage.path()) / "data");
        Files::setRoots(mPackage.path(), saveFolder.path());
    }

    static SongManager& songs() { return *SongManager::getInstance(); }
    static SongRecordManager& records() { return *SongRecordManager::getInstance(); }
    static GameData& player() { return *GameData::getInstance(); }

    static void package(const std::string& path, std::string_view content) {
        // A failed ASSERT leaves just this helper, not the test that called it, but the test is
        // still marked as failed.
        ASSERT_TRUE(Files::write(Files::getAssetPath() + path, content));
    }
    static void download(const std::string& path, std::string_view content) {
        ASSERT_TRUE(Files::write(Files::getWritablePath() + path, content));
    }

    static Cells song(int id, Cells cells = {}) {
        // insert() keeps the keys that are already there, so the caller's cells win over these
        // defaults: a song given a tempo of "0" keeps it and does not get 120.
        cells.insert({{kId, std::to_string(id)}, {kName, "Song"}, {kTiles, "300"}, {kBpm, "120"}});
        return cells;
    }
    static std::vector<Cells> songsFrom(int firstId, int count) {
        std::vector<Cells> rows;
        for (int i = 0; i < count; ++i) rows.push_back(song(firstId + i));
        return rows;
    }
    static std::string songList(const std::vector<Cells>& rows) {
        std::string text = "header\n";
        // Each row is copied because row[column] adds an empty cell for every column that the test
        // left out.
        for (Cells row : rows) {
            for (int column = 0; column < 70; ++column) text += row[column] + ',';
            text += '\n';
        }
        return text;
    }
    static void packageSongs(const std::vector<Cells>& rows) { package("data/song_list_hegui.csv", songList(rows)); }

    /// One period, with 32 units to the beat.
    static std::string chart(std::string_view main, std::string_view second = "") {
        // Doubled braces are how fmt writes a single one. The chapter's tempo of 60 differs from
        // the 120 of song(), so a test can tell which of the two was used.
        return fmt::format(R"({{"chapters":[{{"bpm":60,"baseBeats":32,"periods":[{{"main":"{}","second":"{}"}}]}}]}})",
                           main, second);
    }

private:
    TemporaryFolder mPackage;
};
