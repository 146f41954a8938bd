// The start dialog of a new-user checkpoint, which nothing in the game opens.
#include "HomeTest.h"
#include "home/CheckpointNewDialog.h"
#include "myad/Shots.h"
#include "songs/SongManager.h"

namespace {

class LevelStartDialogTest : public HomeTest {
protected:
    // The stars are stored before the home scene is built. Index 1 gets two stars, which the first
    // test counts as lit.
    LevelStartDialogTest() {
        player->setStarNum(1, 2);
        openHome();
    }

    // Null until the run has been added to the home scene, so the tests poll it to see whether a
    // level has started.
    CheckpointNewDialog* run() const {
        return home->getChildByName<CheckpointNewDialog>(nodeName::kCheckpointNewDialog);
    }
    static std::size_t litStars() { return Finder::findAll("mDialog > level3/gk_ic_1_1.png").size(); }
};

TEST_F(LevelStartDialogTest, ShowsTheLevelsStarsAndPlaysIt) {
    home->showStarGameDialog(1);
    // A second request while the dialog is open must neither stack another one nor replace it: the
    // title and stars below still belong to index 1.
    home->showStarGameDialog(0);
    drive.wait(0.5);
    ASSERT_EQ(Finder::findAll("mDialog").size(), 1u);
    EXPECT_EQ(drive.expect("mDialog > levelTitle")->getLabelText(), "Level 1");
    EXPECT_EQ(litStars(), 2u);
    EXPECT_EQ(Finder::findAll("mDialog > level3/gk_ic_2_2.png").size(), 1u);
    saveShot(drive, "level-start");

    drive.tap("mDialog > Game");
    ASSERT_TRUE(drive.waitUntil([this] { return run() != nullptr; }, 30));
    drive.expectNot("mDialog");
    EXPECT_EQ(player->getCurCheckpointNew(), 1);
    // The flag tells the two ways of starting apart: false after the plain button, true after a
    // rewarded video.
    EXPECT_FALSE(run()->getScoredLabelFlag());
}

TEST_F(LevelStartDialogTest, AWatchedVideoStartsARewardedRunAndAFailedOneChangesNothing) {
    home->showStarGameDialog(0);
    drive.wait(0.5);
    drive.tap("mDialog > Video");
    // The test plays the part of the video player by setting the result itself. After a failure
    // the dialog stays, the node put up for the video is gone and no run exists.
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(1);
    drive.expect("mDialog");
    drive.expectNot(nodeName::kVideoMcSp);
    EXPECT_EQ(run(), nullptr);

    drive.tap("mDialog > Video");
    drive.wait(0.2);
    // Tapping the button is not enough to start: the dialog is still there until the rewarded
    // result is set.
    drive.expect("mDialog");
    player->setVideoCallbackNum(GameData::kVideoRewarded);
    ASSERT_TRUE(drive.waitUntil([this] { return run() != nullptr; }, 30));
    EXPECT_TRUE(run()->getScoredLabelFlag());
    EXPECT_EQ(player->getCurCheckpointNew(), 0);
    drive.expectNot(nodeName::kVideoMcSp);
}

TEST_F(LevelStartDialogTest, ALevelNotYetReachedDoesNotStartAndTheCrossCloses) {
    // The fixture's highest checkpoint is 1, so index 2 lies beyond it. Both buttons are tried,
    // and neither may start a run or leave the video node behind.
    home->showStarGameDialog(2);
    drive.wait(0.5);
    EXPECT_EQ(litStars(), 0u);
    drive.tap("mDialog > Game");
    drive.tap("mDialog > Video");
    drive.wait(1);
    EXPECT_EQ(run(), nullptr);
    drive.expectNot(nodeName::kVideoMcSp);
    drive.tap("mDialog > levelClose");
    drive.expectNot("mDialog");
}

TEST_F(LevelStartDialogTest, ThePagesOpenTheLevelsReachedAndSayWhenTheyEnd) {
    // Raised before the tab is pressed and the first page chosen, so that the page is built with
    // three levels reached.
    player->setMaxCheckpointNew(3);
    home->pressTab(homeButton::kHome);
    home->onCurLabel(0);
    drive.wait(1);
    EXPECT_EQ(Finder::findAll("mStarNode > mStarNumber").size(), 10u);
    EXPECT_EQ(drive.expect("mStar1 > mStarNumber")->getColor(), Color::Black);
    EXPECT_EQ(drive.expect("mStar3 > mStarNumber")->getColor(), Color::White);
    drive.expect("mStar3 > mStarTx");
    drive.expectNot("mStar2 > mStarTx");
    saveShot(drive, "level-pages");

    // Level 4 is one past the highest reached, so its tap opens nothing, while level 2 opens its
    // dialog.
    drive.tap("mStar4");
    drive.expectNot("mDialog");
    drive.tap("mStar2");
    drive.wait(0.5);
    EXPECT_EQ(drive.expect("mDialog > levelTitle")->getLabelText(), "Level 2");
    drive.tap("mDialog > levelClose");

    // Rounds up to whole pages of ten: 25 levels would give 34 / 10 = 3 pages.
    const int pages = (SongManager::getInstance()->getCheckpointNewCount() + 9) / 10;
    // Runs pages + 1 times. From the first page, that many taps less one already reach the closing
    // page, so the last tap checks that there is nothing beyond it. Otherwise a single step left
    // would not return to the last page of levels.
    for (int i = 0; i <= pages; ++i) drive.tap("mRightBtn");
    drive.expectNot("mStar1");
    drive.expect("Stay tuned!");
    saveShot(drive, "level-pages-end");
    drive.tap("mLeftBtn");
    drive.wait(1);
    // The first level of the last page: with 3 pages, 10 * 3 - 9 = 21.
    drive.expect(fmt::format("mStar{}", 10 * pages - 9));
    drive.expectNot("Stay tuned!");
}

}  // namespace
