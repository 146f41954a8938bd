/*
 * Starts and ends games through the record manager and watches the play state, the current song
 * and the stored record. A started game blocks further starts until finishGamePlay, so the tests
 * pair the two calls.
 */
#include "CatalogueTest.h"

namespace {

class StartOfPlay : public CatalogueTest {
protected:
    // Song 2001 is the slower choice at 90 beats a minute, and 2002 has no chart.
    StartOfPlay() {
        packageSongs({song(2000, {{kShortTiles, "30"}}), song(2001, {{kBpm, "90"}}), song(2002)});
        package("song/2000_all", chart("c[K]"));
        package("song/2001_all", chart("d[K]"));
    }

    static bool start(int id) { return records().startGamePlay(id, false, false); }
};

TEST_F(StartOfPlay, ASecondStartIsRefusedUntilTheGameEnds) {
    EXPECT_FALSE(start(9999));
    EXPECT_TRUE(start(2000));
    EXPECT_FALSE(start(2000));
    EXPECT_EQ(Store::getString("song_record_2000"), "0;0;0;0;1;0;0;0;0;0;1;0;1;0;0;0;0;0;");
    // A third of the 30 short tiles is 10, so 20 tiles earn 2 crowns.
    EXPECT_EQ(records().finishGamePlay(20), 2);
    EXPECT_TRUE(start(2001));
}

TEST_F(StartOfPlay, AMissingChartChangesNothing) {
    start(2000);
    records().finishGamePlay(0);
    EXPECT_FALSE(start(2002));
    EXPECT_EQ(songs().getCurSongID(), 2000);
    EXPECT_EQ(records().getCurPlaySong()->getID(), 2000);
    EXPECT_FALSE(records().getIsGamePlaying());
    EXPECT_FALSE(Store::has("song_record_2002"));
}

TEST_F(StartOfPlay, ThreeWeakGamesInARowRecommendASlowerSong) {
    records().saveUnlock(2001, true, true);
    for (int game = 0; game < 3; ++game) {
        // Asked before each game is counted, so two weak games are not yet enough. 29 tiles fall
        // one short of the full 30.
        EXPECT_EQ(records().getRecommendSongAtGameOver(29), nullptr);
        start(2000);
        records().finishGamePlay(29);
    }
    EXPECT_EQ(records().getRecommendSongAtGameOver(29), records().getRecord(2001));
    // Starting a different song clears the streak.
    start(2001);
    EXPECT_EQ(records().getFailStreak(), 0);
}

TEST_F(StartOfPlay, ACheckpointStartsItsOwnSongOrARandomOneEvenIfAllAreRecent) {
    package("data/checkpoint.csv", "header\n1,25,2001\n");
    records().setIsGamePlaying(true);
    EXPECT_EQ(records().getCurSongListId(), 25);
    EXPECT_EQ(songs().getCurSongID(), 2001);

    // Without songs from the content server, every random draw gives song 2000.
    for (int id = 1992; id <= 2000; ++id) records().rememberRandomSong(id);
    // Nine ids went in and 1992 has dropped out, so the list holds the last eight. Song 2000 is
    // among them and is still chosen below.
    EXPECT_EQ(records().recentRandomSongIds.front(), 1993);
    player().setCurCheckpoint(2);
    EXPECT_EQ(records().getCurSongListId(), 30);
    EXPECT_EQ(songs().getCurSongID(), 2000);
}

}  // namespace
