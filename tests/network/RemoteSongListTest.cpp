/*
 * Feeds song lists to the player through the Java bridge and checks which are installed and what
 * they do to restored records. Fetching a list only writes it and raises the reload flag; the
 * songs change when the home scene reloads its configuration.
 */
#include "NetworkTest.h"
#include "core/Text.h"
#include "home/HomeScene.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

using RemoteSongListTest = GameTest;

void offer(bool isEnabled, const std::string& list) {
    JavaVm::get().define(JavaClass::kFunctions).constant("useRemoteSongList", isEnabled).constant("getSongList", list);
    player().fetchRemoteSongList();
}

TEST_F(RemoteSongListTest, OnlyAValidListIsInstalled) {
    const std::string csv = Files::read("data/song_list_hegui.csv", Files::kTextLimit).value();
    const std::string folder = Files::getWritablePath() + "data/";
    offer(false, csv);
    offer(true, "");
    EXPECT_FALSE(player().getNeedReloadSongListConfig());

    // Line breaks may arrive as this character reference and are turned back before the list is
    // stored.
    offer(true, Text::replaceAll(csv, "\n", "&#x000A;"));
    EXPECT_TRUE(player().getNeedReloadSongListConfig());

    // Lowered so that the refused list below would show if it raised the flag. The file must still
    // hold the previous list.
    player().setNeedReloadSongListConfig(false);
    offer(true, "id,name&#x000A;2000,Alone");
    EXPECT_FALSE(player().getNeedReloadSongListConfig());
    EXPECT_EQ(Files::read(folder + "song_list.csv", Files::kTextLimit), csv + "\n");
    EXPECT_THAT(Files::list(folder), ElementsAre("song_list.csv"));
}

/// A player restores on a device whose song list is behind: the record of the song that it lacks is kept, and
/// counts once the remote song list brings that song to the home screen.
TEST_F(RemoteSongListTest, ARecordRestoredBeforeItsSongArrivesCountsOnceTheSongIs) {
    const std::string packaged = Files::read("data/song_list_hegui.csv", Files::kTextLimit).value();
    const std::size_t rowStart = packaged.find('\n') + 1;
    // Cuts out the first song's row with its line break, so that the copy appended below, with id
    // 2001 changed to 5000, is a complete row.
    const std::string firstRow = packaged.substr(rowStart, packaged.find('\n', rowStart) + 1 - rowStart);
    const std::string withNewSong = packaged + Text::replaceAll(firstRow, ",2001,", ",5000,");
    const std::string record = "1;5230;1;1;4;310;0;0;0;0;1;0;1;0;0;2;3;0;";
    const struct {
        const char* how;
        std::function<void()> restore;
    } restores[] = {
        {"from the account",
         [&] { account().parseGameDataJSONString(R"({"properties":{"song_record_5000":")" + record + R"("}})"); }},
        {"from the cloud save", [&] { player().setAllDate("song_record_5000:" + record + "*"); }},
    };
    for (const auto& [how, restore] : restores) {
        SCOPED_TRACE(how);
        // Clears what the previous way of restoring left, and the packaged list then takes song
        // 5000 away again, so each way is tested alone.
        Store::remove("song_record_5000");
        offer(true, packaged);
        HomeScene::reloadSongListConfig();
        ASSERT_EQ(SongRecordManager::getInstance()->getRecord(5000), nullptr);

        restore();
        offer(true, withNewSong);
        HomeScene::reloadSongListConfig();
        const SongRecordModel* restored = SongRecordManager::getInstance()->getRecord(5000);
        ASSERT_NE(restored, nullptr);
        // The second and sixth fields of the record.
        EXPECT_EQ(restored->getBestScore(), 5230);
        EXPECT_EQ(restored->getBestTiles(), 310);
        EXPECT_TRUE(restored->getIsLiked());
    }
}

}  // namespace
