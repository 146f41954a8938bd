/*
 * Runs the download screen through a real download, a 404 and a stalled request. open() passes a
 * callback that counts the finishes, and openStalled() cuts the traffic so that a test can feed in
 * progress and results by hand. The screen closes itself once the file is there, while a failure
 * keeps it up until the close button is tapped.
 */
#include "songlist/DownLoadLayer.h"

#include "app/Names.h"
#include "app/StringTable.h"
#include "io/Addresses.h"
#include "io/Files.h"
#include "io/Http.h"
#include "player/GameData.h"
#include "support/GameTest.h"

namespace {

constexpr int kSong = 2009;
constexpr char kCloseButton[] = "downLoad/guanbi.png";

class DownLoadLayerTest : public GameTest {
protected:
    DownLoadLayer* open() {
        return DownLoadLayer::open(kSong, [this] { ++finishes; });
    }

    /// A screen that hears nothing from the downloader.
    DownLoadLayer* openStalled() {
        DownLoadLayer* screen = open();
        Http::cancelAll();
        return screen;
    }

    int finishes = 0;
};

TEST_F(DownLoadLayerTest, FinishesWithTheFileAndAtOnceTheNextTime) {
    open();
    drive.expect("Loading...0%");
    drive.untilGone(nodeName::kDownload);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(GameData::getInstance()->IsNeedDownLoad(kSong));

    open();
    // The file is stored by now, so the screen has just a tenth of a second to finish and go.
    drive.untilGone(nodeName::kDownload, 0.1);
    EXPECT_EQ(finishes, 2);
}

TEST_F(DownLoadLayerTest, AMissingSongGivesAnErrorAndAWayOut) {
    Http::serveLocally(Addresses::get().contentServer, [] { return Http::LocalReply{404, ""}; });
    open();
    drive.expectNot(kCloseButton);
    drive.until("The download failed. Error -3 / 404");
    drive.tap(kCloseButton);
    drive.expectNot(nodeName::kDownload);
    EXPECT_EQ(finishes, 0);
}

TEST_F(DownLoadLayerTest, WarnsOfALongWaitAndStillTakesALateResult) {
    DownLoadLayer* screen = openStalled();
    // The percentage is cut, not rounded: 57.9 has to read 57%.
    screen->updateDownLoad(57.9f);
    drive.wait(14.5);
    drive.expect("Loading...57%");
    drive.until(getLocalString("network_error"), 2);
    drive.expect(kCloseButton);
    const Node* percent = drive.expect("Loading...57%");
    EXPECT_TRUE(percent->isShown());
    // A line of the 40-point warning is clear of the progress.
    EXPECT_GE(drive.expect("error")->getWorldBounds().center().y - 20, percent->getWorldBounds().maxY());

    for (const auto& [detail, key] : {std::pair(6, "code1"), {22, "code2"}}) {
        screen->updataDownLoadSuccess(-3, detail);
        drive.expect(getLocalString(key));
    }

    // A report of success counts only if the file exists. The same call finishes nothing here and
    // finishes once after a packaged sound has been written to the song's path.
    screen->updataDownLoadSuccess(-666, -666);
    EXPECT_EQ(finishes, 0) << "the file is not there";
    Files::write(Files::getWritablePath() + "mp3/2009.mp3", *Files::read("cv/2000.mp3", Files::kSoundLimit));
    screen->updataDownLoadSuccess(-666, -666);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
