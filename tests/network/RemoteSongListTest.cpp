#include "NetworkTest.h"
#include "core/Text.h"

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

    offer(true, Text::replaceAll(csv, "\n", "&#x000A;"));
    EXPECT_TRUE(player().getNeedReloadSongListConfig());

    player().setNeedReloadSongListConfig(false);
    offer(true, "id,name&#x000A;2000,Alone");
    EXPECT_FALSE(player().getNeedReloadSongListConfig());
    EXPECT_EQ(Files::read(folder + "song_list.csv", Files::kTextLimit), csv + "\n");
    EXPECT_THAT(Files::list(folder), ElementsAre("song_list.csv"));
}

}  // namespace
