/*
 * Runs the song manager's list tools and compares the reports they write to the output folder, or
 * the alerts they raise. Each test packages a song list, and charts where they matter, calls one
 * tool and reads the result back through report(). The tools also change the loaded songs:
 * measuring fills in tiles, score, time and speed, and sorting reorders the list in place.
 */
#include "CatalogueTest.h"
#include "io/Json.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"

namespace {

class Reports : public CatalogueTest {
protected:
    // Column positions in the song list, beside those that CatalogueTest already names.
    enum { kIndex = 0, kHardType = 9, kEnglish = 47 };

    // A report that was not written reads as "missing", so a test can also check that nothing was
    // written.
    static std::string report(const std::string& name) {
        return Files::read(Files::getWritablePath() + "output/" + name, Files::kTextLimit).value_or("missing");
    }
    static std::vector<std::string> speedsAndIds() {
        std::vector<std::string> order;
        for (const SongModel* song : songs().getSongList())
            order.push_back(fmt::format("{}:{}", song->getID(), song->getBlockSpeed()));
        return order;
    }
};

// A rest takes time but is no tile: four notes give 3 tiles and 1.375 s, for a speed of 3 / 1.375.
// The note of 2.5 tiles scores 4.
TEST_F(Reports, ChartsAreMeasuredIntoTheSongList) {
    packageSongs({song(2000, {{kName, "Ode"}, {kUnlockType, "4"}, {kHardType, "2"}}),
                  song(2001, {{kName, "Air"}, {kUnlockType, "1"}, {kUnlockVal, "300"}, {kBpm, "90.3"}}),
                  song(2002, {{kName, "Jig"}, {kUnlockType, "4"}})});
    // At 120 beats a minute, 16 units are a tile of 0.25 s; 40 units 2.5 tiles.
    package("song/2000_all", chart("c[K],d[K],e[JL],mute[K]"));
    package("song/2002_all", chart(",", "c[K]"));
    songs().calculateTilesSpeed();

    const SongModel& measured = *songs().getSongByID(2000);
    EXPECT_EQ(measured.getTilesNum(), 3);
    EXPECT_EQ(measured.getFullScore(), 1 + 1 + 4);
    EXPECT_FLOAT_EQ(measured.getPlayTime(), 0.25f + 0.25f + 0.625f + 0.25f);
    EXPECT_FLOAT_EQ(measured.getBlockSpeed(), 3 / measured.getPlayTime());
    // Song 2001 has no chart, and the main part of 2002 is empty with notes just in its
    // accompaniment. Both are measured as zero.
    for (const int id : {2001, 2002}) {
        EXPECT_EQ(songs().getSongByID(id)->getTilesNum(), 0);
        EXPECT_EQ(songs().getSongByID(id)->getPlayTime(), 0);
        EXPECT_EQ(songs().getSongByID(id)->getBlockSpeed(), 0);
    }
    // Level songs and the others are numbered apart.
    EXPECT_EQ(report("song_list.csv"),
              "index,id,name,lock_type,unlock_val,tiles,max_score,bpm,icon\n"
              "1,2000,Ode,4,0,3,6,120.0,0,2\n"
              "1,2001,Air,1,300,0,0,90.3,0,0\n"
              "2,2002,Jig,4,0,0,0,120.0,0,0\n");
}

// The third row repeats both the id and the name of the first, so it accounts for two messages;
// the fourth repeats a name alone.
TEST_F(Reports, DuplicatesAreShownOneMessageEach) {
    packageSongs({song(2000, {{kName, "Ode"}}), song(2001, {{kName, "Air"}}), song(2000, {{kName, "Ode"}}),
                  song(2003, {{kName, "Air"}})});
    // The Java method has to be defined before the call, and recording started, for the alerts to
    // be collected.
    JavaVm::get().define(JavaClass::kFunctions).ignore<std::string>("alert");
    JavaVm::get().record();
    songs().calculateTilesSpeed();
    EXPECT_EQ(JavaVm::get().takeCalls("alert"),
              (std::vector<std::string>{"alert(Duplicate Song ID:2000)", "alert(Duplicate Song Name:Ode)",
                                        "alert(Duplicate Song Name:Air)"}));
}

// A language without a text of its own takes the song's name, as nameAR takes "Ode", which gives
// the first row all twelve language keys. The second row has no name to lend, so just its English
// one appears.
TEST_F(Reports, NamesAreListedOnlyWhereTheyExist) {
    packageSongs({song(2000, {{kName, "Ode"}, {52, "Hymne"}}), song(2001, {{kName, ""}, {kEnglish, "Air"}}),
                  song(2002, {{kId, ""}, {kName, "Jig"}, {kUnlockType, "2"}})});
    songs().printSongName();

    const std::vector<Json::Value> rows = Json::parse(report("song_name.json"))["song_list"].items();
    // Stops the test here on a wrong count, since the rows are indexed below.
    ASSERT_EQ(rows.size(), 3u);
    const auto keysOf = [](const Json::Value& row) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : row.members()) keys.push_back(key);
        return keys;
    };
    EXPECT_EQ(rows[0]["nameKR"].asString(), "Hymne");
    EXPECT_EQ(rows[0]["nameAR"].asString(), "Ode");
    EXPECT_EQ(keysOf(rows[0]).size(), 2u + 12u);
    EXPECT_EQ(keysOf(rows[1]), (std::vector<std::string>{"id", "name", "nameEN"}));
    EXPECT_EQ(rows[1]["nameEN"].asString(), "Air");
    // A row without an id has no names at all.
    EXPECT_EQ(keysOf(rows[2]), (std::vector<std::string>{"id", "name"}));
    EXPECT_EQ(rows[2]["name"].asString(), "");
}

// Unlock types 1, 2 and 3 are listed; type 4 and a song without a type are not. Ids are padded to
// three digits, a missing one becoming 000, and an empty name gives way to the English one. The
// unlock rows come first, then the like rows for the same songs.
TEST_F(Reports, BoughtSongsGetUnlockAndLikeKeys) {
    packageSongs({song(7, {{kName, "Ode"}, {kUnlockType, "1"}}), song(2001, {{kUnlockType, "4"}}), song(2002),
                  song(2003, {{kEnglish, "Air"}, {kUnlockType, "3"}}), song(2004, {{kId, ""}, {kUnlockType, "2"}})});
    songs().printPaidSongs();
    EXPECT_EQ(report("paid_song.csv"),
              "song_unlock_007,解锁-Ode,0 \nsong_unlock_2003,解锁-Air,0 \nsong_unlock_000,解锁-,0 \n"
              "song_like_007,收藏-Ode,0 \nsong_like_2003,收藏-Air,0 \nsong_like_000,收藏-,0 \n");
}

// The index column ties each song to an entry of the old list. Song 2001 is slowest and has index
// 2, so entry "b" becomes number 1, and its id 9 is overwritten by 1. Entries that are no object,
// have a text as index or match no song are dropped, while other keys such as "version" are kept.
TEST_F(Reports, TheOldListIsRenumberedBySpeed) {
    packageSongs({song(2000, {{kIndex, "1"}}), song(2001, {{kIndex, "2"}}), song(2002, {{kIndex, "3"}})});
    const float speeds[] = {2, 1, 1.5f};
    for (int i = 0; i < 3; ++i) songs().getSongList()[i]->setBlockSpeed(speeds[i]);
    package("data/song_list.data", R"({"song_list": [{"index": 1, "x": "a"}, 5, {"index": 2, "x": "b", "id": 9},
        {"index": "3", "x": "c"}, {"index": 3, "x": "d"}, {"index": 40, "x": "e"}], "version": 3})");

    songs().sortByTilesSpeed(1);
    EXPECT_EQ(speedsAndIds(), (std::vector<std::string>{"2001:1", "2002:1.5", "2000:2"}));
    EXPECT_EQ(report("song_list"), R"({"version":3,"song_list":[{"index":1,"x":"b","id":1},{"index":2,"x":"d","id":2},)"
                                   R"({"index":3,"x":"a","id":3}]})");

    // Without a list to renumber there is nothing to write, but the songs are sorted.
    package("data/song_list.data", "[1]");
    // The report of the first run must go, or it would be taken for one written by the second.
    Files::remove(Files::getWritablePath() + "output/song_list");
    // Song 2001 is first after the sort above; the new speed of 9 moves it to the end, which shows
    // that sorting still happens.
    songs().getSongList()[0]->setBlockSpeed(9);
    songs().sortByTilesSpeed(1);
    EXPECT_EQ(songs().getSongList()[2]->getID(), 2001);
    EXPECT_EQ(report("song_list"), "missing");
}

}  // namespace
