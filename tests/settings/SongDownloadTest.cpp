/*
 * Tests the list of downloadable songs through the buttons of its first rows. The constructor
 * serves the content locally, opens the settings page and goes on to the manager, so each test
 * starts there. A button goes from Download through waiting to Delete and back, and the tests
 * compare this with the files on disk and the noted requests. A file changed behind the manager's
 * back shows after a reopening or a tap.
 */
#include "SettingsTest.h"
#include "io/Addresses.h"
#include "io/Files.h"
#include "services/LocalServices.h"
#include "support/Hammer.h"

namespace {

class SongDownloadTest : public SettingsTest {
protected:
    SongDownloadTest() {
        // The content that the game would get, counting what is asked for.
        Http::serveLocally(Addresses::get().contentServer, [this](const std::string& path, const HttpRequest&) {
            // Noted before the answer, so refused requests count too.
            requests.push_back(path);
            // Read at each request, so a test can take the server down after the constructor has
            // run.
            return isUp ? LocalServices::serveContent(Files::getAssetPath() + "../content", path)
                        : Http::LocalReply{404, ""};
        });
        openPage();
        openManager();
    }

    void openManager() {
        drive.tap("Download songs");
        drive.until("mTipList");
        drive.wait(1);
    }

    void reopenManager() {
        drive.tap("setBtn");
        drive.until("Sound");
        drive.wait(1);
        openManager();
    }

    /// What the first row's button says, or that it is waiting.
    std::string firstButton() const {
        const Node* button = drive.expect("content#1 > mStartBtn");
        // Waiting is shown by this child and takes precedence over the label's text.
        if (button->getChildByName("mZtSp")->isVisible()) return "waiting";
        return button->getChildByName<Label>("mStarBtnLabel")->getString();
    }

    // The button's tag is the song's number, which also names its audio file.
    int firstSong() const { return drive.expect("content#1 > mStartBtn")->getTag(); }
    std::string audioOf(int song) const { return fmt::format("{}mp3/{}.mp3", Files::getWritablePath(), song); }

    std::vector<std::string> requests;
    bool isUp = true;
};

TEST_F(SongDownloadTest, DownloadsAndDeletesWithoutLeavingTheManager) {
    const int song = firstSong();
    // The second round shows that a deleted song can be fetched again, with a request of its own.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(firstButton(), "Download");
        drive.expectNot("content#1 > mHaveSp");
        drive.tap("content#1 > Download");
        EXPECT_EQ(firstButton(), "waiting");
        ASSERT_TRUE(drive.waitUntil([&] { return firstButton() == "Delete"; }, 3));
        EXPECT_GT(Files::size(audioOf(song)), 100'000);
        drive.expect("content#1 > mHaveSp");

        drive.tap("content#1 > Delete");
        EXPECT_FALSE(Files::exists(audioOf(song)));
        EXPECT_EQ(firstButton(), "Download");
    }
    EXPECT_EQ(requests, std::vector<std::string>(2, fmt::format("mp3/{}.mp3", song)));
}

TEST_F(SongDownloadTest, TwoDownloadsOneAfterTheOtherBothArrive) {
    drive.tap("content#1 > Download");
    drive.tap("content#2 > Download");
    ASSERT_TRUE(drive.waitUntil([&] { return Finder::findAll("mStartBtn > Delete").size() == 2; }, 3));
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(SongDownloadTest, ATapOnAWaitingRowIsIgnored) {
    isUp = false;
    hammer(drive, "content#1 > Download", 20);
    drive.wait(2);
    EXPECT_EQ(firstButton(), "waiting");
    // One download, which asks for the audio a second time before it gives up.
    EXPECT_EQ(requests, std::vector<std::string>(2, fmt::format("mp3/{}.mp3", firstSong())));

    // Reopening forgets the wait, and reads the files again.
    reopenManager();
    EXPECT_EQ(firstButton(), "Download");
    // Puts a sound from the assets in the song's place; the reopened list must find it without a
    // download.
    Files::write(audioOf(firstSong()), *Files::read("cv/2000.mp3", Files::kSoundLimit));
    reopenManager();
    EXPECT_EQ(firstButton(), "Delete");
}

TEST_F(SongDownloadTest, AFileThatArrivedMeanwhileIsKeptAndShown) {
    const int song = firstSong();
    Files::write(audioOf(song), *Files::read("cv/2000.mp3", Files::kSoundLimit));
    // The row still shows what it found when the manager opened; the tap makes it look again.
    ASSERT_EQ(firstButton(), "Download");
    drive.tap("content#1 > Download");
    EXPECT_EQ(firstButton(), "Delete");
    EXPECT_TRUE(Files::exists(audioOf(song)));
    EXPECT_TRUE(requests.empty());

    // One that went meanwhile is not downloaded by "delete" either.
    Files::remove(audioOf(song));
    drive.tap("content#1 > Delete");
    EXPECT_EQ(firstButton(), "Download");
    EXPECT_TRUE(requests.empty());
}

}  // namespace
