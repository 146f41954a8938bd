/*
 * Checks how files on the device decide what the game plays, picks, downloads and shows. Songs 12
 * and 312 start out absent and 2000 and 2118 are packaged; download() puts a file in the writable
 * folder to stand for a finished transfer. The last test feeds file names to the download
 * callbacks and follows the preview state of two songs.
 */
#include <set>

#include "io/Audio.h"
#include "player/PlayerTest.h"
#include "player/SongProgressPayload.h"

using testing::ElementsAre;

namespace {

std::string download(const std::string& path) {
    EXPECT_TRUE(Files::write(Files::getWritablePath() + path, "content"));
    return Files::getWritablePath() + path;
}

}  // namespace

TEST_F(PlayerTest, OnlySongsOnTheDeviceArePickedOrPlayed) {
    EXPECT_FALSE(data().IsNeedDownLoad(2000));
    EXPECT_TRUE(data().IsNeedDownLoad(12));
    data().setBackgroundMusicID(12);
    data().PlayBackgroundMusic();
    data().setCurShiTingId(12);
    // Neither the background music nor the preview may start while song 12 has no file.
    EXPECT_EQ(Audio::getMusicPath(), "");

    const std::string audio = download("mp3/12.mp3");
    EXPECT_FALSE(data().IsNeedDownLoad(12));
    data().PlayBackgroundMusic();
    EXPECT_EQ(Audio::getMusicPath(), audio);
    // A preview is a file of its own, with an r after the id, and is played in preference to the
    // full song.
    const std::string preview = download("mp3/12r.mp3");
    data().setCurShiTingId(12);
    EXPECT_EQ(Audio::getMusicPath(), preview);

    std::set<int> picks;
    // Song 312 has no file and must not turn up in any draw; 200 draws give the other three ample
    // chance to appear. The set sorts them for the comparison.
    for (int i = 0; i < 200; ++i) picks.insert(data().getRandomSongId());
    EXPECT_THAT(picks, ElementsAre(12, 2000, 2118));
}

TEST_F(PlayerTest, TheBackgroundQueueWalksTheServersSongs) {
    std::vector<std::string> files;
    // Position -1 starts the queue at song 12, the first that needs a download; 1 is song 312, and
    // 2 is past the end and gives an empty name.
    for (const int position : {-1, 1, 2}) {
        data().setDownLoadingSongId(position);
        files.push_back(data().getDownLoadingSongString());
    }
    EXPECT_THAT(files, ElementsAre("12.mp3", "312.mp3", ""));
}

TEST_F(PlayerTest, ADownloadedIconComesBeforeThePackagedOne) {
    writeAsset("NewUi/songIcon/0.png", "content");
    // Both -99 here and -1 below resolve to icon 0, while -4 has no file and falls back to the
    // default.
    EXPECT_EQ(data().getSongIconIndex(-99), "NewUi/songIcon/0.png");
    EXPECT_EQ(data().getSongIconIndex(-4), "NewUi/songIcon/default.png");
    const std::string icon = download("songIcon/0.png");
    EXPECT_EQ(data().getSongIconIndex(-1), icon);
}

TEST_F(PlayerTest, APreviewsDownloadConcernsOnlyItsOwnSong) {
    const auto& posts = watch("onShiTingProgress");
    data().setShiTingId(12, GameData::kPreviewDownloading);
    data().setShiTingId(312, GameData::kPreviewDownloading);

    // "312r.mp3" ends in "12r.mp3", so matching by a part of the name would also change song 12.
    // The id is taken from a bare name, a full path or a name with temp_ in front.
    data().updateDownLoadSongForProgress("312r.mp3", 50);
    data().updateDownLoadSongForMap("/save/mp3/312r.mp3");
    // The single post is the progress report; finishing the file changes the state without
    // another.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(static_cast<SongProgressPayload&>(*posts[0]).songId, 312);
    EXPECT_EQ(data().getShiTingId(312), GameData::kPreviewReady);
    EXPECT_EQ(data().getShiTingId(12), GameData::kPreviewDownloading);

    data().updateDownLoadSongForProgress("/save/mp3/temp_12r.mp3", SongProgressPayload::kFailed);
    EXPECT_EQ(posts.size(), 2u);
    EXPECT_EQ(data().getShiTingId(12), GameData::kPreviewAbsent);
}
