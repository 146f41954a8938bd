/*
 * Drives the song records against small song lists: how they are parsed, capped and saved as text,
 * and how songs are grouped, ordered and drawn from them. Most tests package a list first and then
 * read records built from it, with the player's difficulty deciding which bests and crowns apply.
 * Stored texts are checked field by field, so a change in field order or defaults shows up here.
 */
#include "CatalogueTest.h"
#include "songs/LevelSongGroupModel.h"

namespace {

using Records = CatalogueTest;

// A saved text has 18 fields, each ended by a semicolon; what follows them is dropped. Empty text
// gives zeros except for a 1 in the eleventh and thirteenth fields. Numbers are read leniently, so
// " +1x" counts as 1 and "abc" as 0.
TEST_F(Records, StoredTextsLoadAndSaveAgain) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;0;0;"},
        {"1;5230;1;1;4;310;7;8;9;10;1;1;1;14;15;2;3;18;19;20", "1;5230;1;1;4;310;7;8;9;10;1;1;1;14;15;2;3;18;"},
        {"2;abc;;1", "0;0;0;1;1;0;0;0;0;0;1;0;1;0;0;1;0;0;"},
        // Scores and counts stay where counting on cannot overflow, and the difficulty is one of the table's.
        {" +1x;99999999999999999999", "1;1000000000;0;0;0;0;0;0;0;0;1;0;1;0;0;0;0;0;"},
        {"0;-5;0;1;2147483647;-1;0;0;0;0;1;0;1;0;0;2147483647;2147483647;-2147483648",
         "0;0;0;1;1000000000;0;0;0;0;0;1;0;1;0;0;1000000000;4;0;"},
        {"0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;-3;0;", "0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;0;0;"},
        {"0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;3;0;", "0;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;3;0;"},
    };
    packageSongs({song(2000)});
    for (const auto& [stored, saved] : cases) {
        Store::setString("song_record_2000", stored);
        // The stored text has to be in place before the reset, so that the next getRecord reads it
        // instead of a record already loaded.
        records().resetAll();
        records().saveRecord(records().getRecord(2000));
        EXPECT_EQ(Store::getString("song_record_2000"), saved);
    }
}

// Scores 100, 101, 103 and 104 land in fields 2, 10, 9 and 14, and their companions 10, 11, 13 and
// 14 in fields 6, 8, 7 and 15.
TEST_F(Records, EachDifficultyKeepsItsOwnBests) {
    packageSongs({song(2000)});
    for (const int code : {0, 1, 3, 4}) {
        player().setLevelRankType(code);
        EXPECT_TRUE(records().saveBestScore(2000, 100 + code, 10 + code));
    }
    EXPECT_FALSE(records().saveBestScore(2000, 1, 1));
    // Either value may improve alone: 50 replaces the 14 of difficulty 4, while its score stays
    // 104.
    EXPECT_TRUE(records().saveBestScore(2000, 1, 50));
    EXPECT_FALSE(records().saveBestScore(9999, 1, 50));
    player().setLevelRankType(1);
    records().saveUnlock(2000, true, false);
    EXPECT_EQ(Store::getString("song_record_2000"), "0;100;0;0;0;10;13;11;103;101;1;1;1;104;50;0;0;0;");
}

// Saving writes under the new id and leaves the text of the old id as it was.
TEST_F(Records, ARenumberedSongInheritsItsOldRecord) {
    packageSongs({song(2161)});
    Store::setString("song_record_2105", "1;77");
    records().saveIsLike(2161, true);
    EXPECT_TRUE(Store::getString("song_record_2161").starts_with("1;77;1;"));
    EXPECT_EQ(Store::getString("song_record_2105"), "1;77");
}

TEST_F(Records, CrownsAreThirdsOfTheSong) {
    packageSongs({song(2000, {{kTiles, "301"}, {kShortTiles, "90"}})});
    // A third is 301 / 3 = 100, rounded down, so 100 tiles earn one crown, but the third crown
    // needs the full 301 and the sixth 602. Codes 0 and 9 count against the 90 short tiles, and
    // code 1 stays at 3 crowns even with 900.
    const int cases[][3] = {{2, 99, 0},  {2, 100, 1}, {2, 300, 2}, {2, 301, 3}, {3, 400, 4}, {2, 601, 5},
                            {2, 602, 6}, {1, 900, 3}, {4, 200, 2}, {0, 89, 2},  {0, 90, 3},  {9, 90, 3}};
    for (const auto& [code, tiles, crowns] : cases) {
        player().setLevelRankType(code);
        EXPECT_EQ(records().getCrownCount(2000, tiles), crowns) << code << ' ' << tiles;
    }
}

TEST_F(Records, LevelSongsAreGroupedAndBadLevelsLeftOut) {
    const auto level = [](int id, const char* number) { return song(id, {{kUnlockType, "4"}, {kUnlockVal, number}}); };
    const auto reward = [](int id) { return song(id, {{kUnlockType, "5"}}); };
    // Levels 1 to 200 are valid, so songs 6 and 7 form no group. Song 4 rewards the level songs
    // before it; songs 1 and 8 do not directly follow a valid level, and group 200 ends up without
    // a reward.
    packageSongs({reward(1), level(2, "1"), level(3, "1"), reward(4), song(5), level(6, "0"), level(7, "201"),
                  reward(8), level(9, "200")});

    EXPECT_EQ(records().getLevelGroupCount(), 2);
    const LevelSongGroupModel* first = records().getLevelSongGroupByLevel(1);
    EXPECT_EQ(first->songs.size(), 2u);
    EXPECT_EQ(first->getRewardSong()->getID(), 4);
    EXPECT_EQ(records().getRecord(3)->getCurLevelIndex(), 1);
    EXPECT_EQ(records().getRecord(5)->getIndex(), 1);
    EXPECT_EQ(records().getLevelSongGroupByLevel(200)->getRewardSong(), nullptr);
    EXPECT_EQ(records().getLevelSongGroupByLevel(201), nullptr);
}

TEST_F(Records, TheNextSongWrapsAndSkipsUnlistedSongs) {
    // The last argument lets the unlisted song 2087 through, but not the unlisted song 2. An
    // unknown id such as 99 starts from the first song.
    packageSongs({song(1), song(2, {{kUnlisted, "1"}}), song(2087, {{kUnlisted, "1"}}), song(4)});
    EXPECT_EQ(records().getNextSong(1, true, false)->getID(), 4);
    EXPECT_EQ(records().getNextSong(1, true, true)->getID(), 2087);
    EXPECT_EQ(records().getNextSong(4, true, false)->getID(), 1);
    EXPECT_EQ(records().getNextSong(1, false, false)->getID(), 4);
    EXPECT_EQ(records().getNextSong(99, false, false)->getID(), 1);

    // With the second argument true, records marked this way are passed over, and with every
    // record marked the search ends in null.
    for (SongRecordModel* record : records().getRecords()) record->setAll(1);
    EXPECT_EQ(records().getNextSong(1, true, false), nullptr);
}

TEST_F(Records, RandomPicksOfferOnlyLockedSongsThatAreForSale) {
    const auto priced = [](int id, const char* coins) { return song(id, {{kUnlockType, "1"}, {kUnlockVal, coins}}); };
    packageSongs({song(1), priced(2, "200"), priced(3, "201"), priced(4, "1")});
    records().saveUnlock(4, true, true);
    // With 100 coins, song 2 at 200 can be drawn and song 3 at 201 cannot. The draw is random,
    // hence the ten tries.
    player().setGoldNum(100);
    EXPECT_EQ(records().getNextRewardSongs(3).size(), 2u);
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(records().getRandomSongForPlay()->getID(), 2);
}

TEST_F(Records, AHeldRecordOutlivesAReload) {
    packageSongs({song(2000)});
    // The RefPtr is what keeps the record alive through the resets and the frame below.
    const RefPtr<SongRecordModel> held = records().getRecord(2000);
    packageSongs({song(2001)});
    songs().resetAll();
    records().resetAll();
    runtime.runFrame(0);
    EXPECT_EQ(records().getRecord(2000), nullptr);
    EXPECT_EQ(held->getTitle(), "Song");
}

TEST(RecordsOnDisk, SurviveARestart) {
    // Declared outside both sessions, so that the second one finds what the first one saved.
    const TemporaryFolder save;
    playSession(save, [](Driver&) { EXPECT_TRUE(SongRecordManager::getInstance()->saveBestScore(2000, 321, 45)); });
    playSession(save, [](Driver&) { EXPECT_EQ(SongRecordManager::getInstance()->getBestScore(), 321); });
}

}  // namespace
