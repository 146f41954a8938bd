// From the level path's play button to the field.
#include "HomeTest.h"
#include "io/Addresses.h"
#include "io/Http.h"
#include "songs/CheckpointModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

constexpr int kServedSong = 2009;

class LevelStartTest : public HomeTest {
protected:
    // Points the first checkpoint at the served song before the home scene is built, then starts
    // it from the path's tab.
    void playServedSong() {
        SongManager::getInstance()->getCheckpointListId(0)->setCheckpointAll(kServedSong);
        openHome();
        drive.tap("Checkpoint");
        drive.tap("btnPlay");
    }
};

TEST_F(LevelStartTest, AMissingSongIsFetchedFirst) {
    playServedSong();
    drive.until("blocksLayer");
    EXPECT_EQ(SongManager::getInstance()->getSong()->getID(), kServedSong);
    // The download has left the song on the device, so it no longer counts as missing.
    EXPECT_FALSE(player->IsNeedDownLoad(kServedSong));
}

TEST_F(LevelStartTest, ClosingAFailedDownloadBringsThePathBack) {
    // The 404 reply makes the download fail, which brings up the picture that is tapped to close
    // it.
    Http::serveLocally(Addresses::get().contentServer, [] { return Http::LocalReply{404, ""}; });
    playServedSong();
    drive.tap(drive.until("downLoad/guanbi.png"));
    drive.expectNot("blocksLayer");
    drive.expect("btnPlay");
    drive.expect("Song");
}

}  // namespace
