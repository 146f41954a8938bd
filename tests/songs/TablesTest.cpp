/*
 * Loads the song list and the smaller tables for checkpoints, guns, skins, names and rewards, and
 * checks what each cell becomes. Tables come either packaged with the game or downloaded to the
 * writable folder, and the tests settle which copy wins. Loaded tables stay in memory, so a test
 * that replaces a file calls resetAll() before reading again. Many cases cover bad input: short
 * rows, odd numbers, unknown ids and positions out of range.
 */
#include "CatalogueTest.h"
#include "app/MultiLanguageManager.h"
#include "app/MultiLanguageName.h"
#include "core/Log.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "songs/CheckpointModel.h"
#include "songs/CheckpointNewModel.h"
#include "songs/DifficultyModel.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"

namespace {

using SongList = CatalogueTest;
using Tables = CatalogueTest;

TEST_F(SongList, ColumnsReachTheirProperties) {
    // Set before the list loads: song 2001 then counts as unlocked, while getOrgIsLock still gives
    // the 2 from its row.
    Store::setBool("NewSongUnlock2001", true);
    packageSongs({song(2000, {{9, "7"},
                              {23, "72.5"},
                              {26, "2"},
                              {27, "1"},
                              {33, "140"},
                              {36, "1"},
                              {43, "1"},
                              {44, " 250x"},
                              {46, "2"},
                              {50, "Песня"},
                              {60, "Bài"}}),
                  song(2001, {{36, "2"}}),
                  song(2087, {{36, "1"}}),
                  {{kName, "No id"}}});

    const SongModel* first = songs().getSongByID(2000);
    // The cell holds 7 and is read as 1, whereas " 250x" below is read as 250, without its space
    // and trailing letter.
    EXPECT_EQ(first->getHardType(), 1);
    EXPECT_EQ(first->getNewBpm(), 72.5f);
    EXPECT_EQ(first->getDifBpm(), 100);
    EXPECT_EQ(first->getExpertBpm(), 140);
    EXPECT_EQ(first->getUnlockValue(), 250);
    EXPECT_FALSE(first->getIsExcellent());
    EXPECT_TRUE(first->getIsNewSong() && first->getIsRemoved() && first->getIsTrial());
    EXPECT_EQ(first->getSongLanguage()->getNameRU(), "Песня");
    EXPECT_EQ(first->getSongLanguage()->getNameVN(), "Bài");
    // No Chinese name is given, so the song's own title stands in.
    EXPECT_EQ(first->getSongLanguage()->getNameCN(), "Song");
    EXPECT_EQ(records().getRecord(2000)->getIsVip(), 1);

    EXPECT_FALSE(records().getRecord(2000)->isSongUnlock());
    EXPECT_TRUE(records().getRecord(2001)->isSongUnlock());
    EXPECT_EQ(records().getRecord(2001)->getOrgIsLock(), 2);
    // Song 2087 has the same value in column 36 as song 2000, yet it is open while 2000 is locked.
    EXPECT_TRUE(records().getRecord(2087)->isSongUnlock());
    // The row without an id is loaded under id 0, and its name is not kept.
    EXPECT_EQ(records().getRecord(0)->getTitle(), "");
}

// The records are built from the shortened list, so both counts stop at 500.
TEST_F(SongList, HoldsAtMost500Songs) {
    packageSongs(songsFrom(3000, 600));
    EXPECT_EQ(songs().getSongCount(), 500);
    EXPECT_EQ(records().getRecordCount(), 500);
}

TEST_F(SongList, AValidListStartsWithNineIds) {
    const auto isValid = [](const std::vector<Cells>& rows) {
        download("list.csv", songList(rows));
        return SongManager::isValidSongListConfig(Files::getWritablePath() + "list.csv");
    };
    std::vector<Cells> rows = songsFrom(3000, 10);
    // The tenth id may be empty because the check ends after nine; a ninth id that is no number,
    // or a list of eight songs, fails it.
    rows[9][kId] = "";
    EXPECT_TRUE(isValid(rows));
    rows[8][kId] = "x";
    EXPECT_FALSE(isValid(rows));
    EXPECT_FALSE(isValid(songsFrom(3000, 8)));
}

// Nine remote songs pass the validity check and eight do not, so the second call falls back to the
// packaged song 2000. The third has a valid copy but the switch is off.
TEST_F(SongList, TheRemoteCopyIsUsedOnlyWhenEnabledAndValid) {
    const auto firstId = [](bool isEnabled, int remoteSongs) {
        JavaVm::get().define(JavaClass::kFunctions).constant("useRemoteSongList", isEnabled);
        download("data/song_list.csv", songList(songsFrom(3000, remoteSongs)));
        // Drops the list loaded by the previous call, so that the choice between the copies is
        // made anew.
        songs().resetAll();
        return songs().getSongList().at(0)->getID();
    };
    packageSongs({song(2000)});
    EXPECT_EQ(firstId(true, 9), 3000);
    EXPECT_EQ(firstId(true, 8), 2000);
    EXPECT_EQ(firstId(false, 9), 2000);
}

TEST_F(Tables, OwnedItemsLoadAsTypeZero) {
    package("data/gun.csv", "header\n1,1,A,0\n2,7,B,2\n3,8,C,2\n");
    package("data/skin.csv", "header\n1,1,a%d,0\n2,2,b%d,2\n3,3,c%d,2\n");
    // Guns are marked as owned by a true flag, skins by a stored type of 0. Either way the loaded
    // type becomes 0, and for guns getOrgGunType keeps the value from the table.
    Store::setBool("gunUnlock7", true);
    Store::setInt("mCurSkinType_2", 0);
    EXPECT_EQ(songs().findGun(7)->getGunType(), 0);
    EXPECT_EQ(songs().findGun(7)->getOrgGunType(), 2);
    EXPECT_EQ(songs().findGun(8)->getGunType(), 2);
    EXPECT_EQ(songs().findSkin(2)->getSkinType(), 0);
    EXPECT_EQ(songs().findSkin(3)->getSkinType(), 2);
}

// Looking up an unknown id also changes the player's choice to 1, even where the table has no item
// 1. The gun returned is then the first row, here gun 5; an empty skin table gives null.
TEST_F(Tables, AnUnknownItemFallsBackEvenWithoutItemOne) {
    package("data/gun.csv", "header\n1,5\n2,6\n");
    package("data/skin.csv", "header\n");
    player().setCurGun(6);
    player().setCurSkin(4);
    EXPECT_EQ(songs().getGunListId(99)->getGunId(), 5);
    EXPECT_EQ(player().getCurGun(), 1);
    EXPECT_EQ(songs().getSkinListId(4), nullptr);
    EXPECT_EQ(player().getCurSkin(), 1);
}

TEST_F(Tables, PositionsOutsideATable) {
    std::string numbered = "header\n";
    // Rows hold nothing but their own number, so the other columns get their defaults.
    for (int row = 0; row < 120; ++row) numbered += fmt::format("{}\n", row);
    package("data/checkpoint.csv", numbered);
    package("data/difficulty.csv", numbered);
    package("data/checkpoint_new.csv", "header\n1,2,3,x,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25\n");

    // The table stops at 115 of the 120 rows, which makes 114 the last position.
    EXPECT_EQ(songs().getCheckpointCount(), 115);
    EXPECT_EQ(songs().getCheckpointListId(114)->getCheckpointAll(), 2000);
    // Past the end, a checkpoint lookup still returns an object, with -1 in this field. The
    // difficulty table returns null for -1 instead, so its callers have to test for it.
    EXPECT_EQ(songs().getCheckpointListId(115)->getCheckpointAll(), -1);
    // Each cell holds its own column number, so 18 and 25 show which columns are read. The "x" in
    // the fourth does not disturb the later ones.
    EXPECT_EQ(songs().getCheckpointNewListId(0)->getCheckpointSpeed2(), 18);
    EXPECT_EQ(songs().getCheckpointNewListId(0)->getCheckpointColour(), 25);
    EXPECT_EQ(songs().getCheckpointNewListId(-1)->getCheckpointScore(), 50);
    EXPECT_EQ(songs().getDifficultyListId(55)->getDifficulty(), 40);
    EXPECT_EQ(songs().getDifficultyListId(-1), nullptr);
}

// The two tables order their language columns differently: Arabic is the first name for guns but
// the third for skins. Korean and Dutch have no column here and get the English name, while an id
// without a row gives an empty text.
TEST_F(Tables, NamesFollowTheLanguageAndFallBackToEnglish) {
    package("data/gun_name.csv", "header\n1,3,-,ar,zh,en,fr\n");
    package("data/skin_name.csv", "header\n1,3,-,zh,en,ar,fr\n");
    const std::pair<int, const char*> cases[] = {{language::kArabic, "ar"},
                                                 {language::kChinese, "zh"},
                                                 {language::kFrench, "fr"},
                                                 {language::kKorean, "en"},
                                                 {language::kDutch, "en"}};
    for (const auto& [code, name] : cases) {
        MultiLanguageManager::getInstance()->setCurLanguageType(code);
        EXPECT_EQ(songs().getGunNameListIdName(3), name);
        EXPECT_EQ(songs().getSkinNameListIdName(3), name);
    }
    EXPECT_EQ(songs().getGunNameListIdName(4), "");
}

TEST_F(Tables, SongRewardsPreferTheHotUpdatedCopy) {
    download("song/english/song_reward.csv", "header\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n");
    // Each difficulty has four cells, for 0 to 3 stars: difficulty 1 with 2 stars reads cell 4 + 2
    // + 1 = 7. Five stars pay as three, cell 12, but seven or -1 pay nothing. Difficulty 3 shares
    // the cells of 2, and 4 uses the last four, so its 3 stars read cell 16. Difficulty 5 pays 0.
    const int cases[][3] = {{0, 0, 1}, {1, 2, 7}, {2, 5, 12}, {3, 1, 10}, {4, 3, 16}, {4, 7, 0}, {5, 1, 0}, {0, -1, 0}};
    for (const auto& [difficulty, stars, coins] : cases) {
        EXPECT_EQ(songs().getSongsRewardByID(0, difficulty, stars), coins) << difficulty << ' ' << stars;
    }
    // A table with a header and no rows pays 0.
    download("song/english/song_reward.csv", "header\n");
    songs().resetAll();
    EXPECT_EQ(songs().getSongsRewardByID(0, 0, 3), 0);

    // Each reward is coins, and no more than a purse holds.
    download("song/english/song_reward.csv", "header\n2147483647,-7,99999999999,1000000,999999\n");
    songs().resetAll();
    // The first four values are the rewards for 0 to 3 stars at difficulty 0, and the last is the
    // first cell of difficulty 1. A negative reward becomes 0, and large ones are cut to kMaxGold.
    const int ranged[] = {GameData::kMaxGold, 0, GameData::kMaxGold, GameData::kMaxGold, GameData::kMaxGold};
    for (int stars = 0; stars < 4; ++stars) EXPECT_EQ(songs().getSongsRewardByID(0, 0, stars), ranged[stars]);
    EXPECT_EQ(songs().getSongsRewardByID(0, 1, 0), ranged[4]);
}

TEST_F(Tables, AHotUpdatedCopyLargerThanATableMayBeIsRefusedInOneLineForThePackagedOne) {
    // Read before any download, since a downloaded copy would take precedence.
    const int packaged = songs().getSongsRewardByID(0, 0, 3);
    const std::string table = "header\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16\n";
    // The downloaded table pays 4 here; if the packaged one did too, the test could not tell which
    // was used.
    ASSERT_NE(packaged, 4);
    // A second row is no reward: only the file's size tells them apart.
    for (const auto& [bytes, isUsed] : {std::pair{Files::kTextLimit, true}, {Files::kTextLimit + 1, false}}) {
        SCOPED_TRACE(bytes);
        // Pads the file with a row of commas to exactly the wanted size, counting the final
        // newline. At the limit the copy is used, one byte above it the packaged table is.
        download("song/english/song_reward.csv", table + std::string(bytes - table.size() - 1, ',') + '\n');
        songs().resetAll();
        EXPECT_EQ(songs().getSongsRewardByID(0, 0, 3), isUsed ? 4 : packaged);
    }
    // The refusal may still be buffered, so a warning is logged to bring it to the file before it
    // is read.
    Log::warn("a warning flushes the log");
    const std::string log = Files::read(saveFolder.path() + "tonvale.log", Files::kTextLimit).value_or("");
    const std::size_t refusal = log.find("song_reward.csv is not read");
    EXPECT_NE(refusal, std::string::npos);
    // Searching on from just after the first match shows that the message was logged once.
    EXPECT_EQ(log.find("song_reward.csv is not read", refusal + 1), std::string::npos) << "in one line";
}

}  // namespace
