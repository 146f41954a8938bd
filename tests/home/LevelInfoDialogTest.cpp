/*
 * Checks the dialog that shows progress towards the next player level: its percentage arithmetic,
 * its contents and size, and how it closes. The fixture starts at level 1 without experience on
 * the home scene, and open() goes through the top bar's own callback. Experience and song ties
 * therefore have to be set up before open(), because the dialog keeps the figures it was built
 * with.
 */
#include "home/LevelInfoDialog.h"

#include "LevelTest.h"
#include "gui/vkrUIProgressBar.h"
#include "songlist/TopBarLayer.h"

namespace {

class LevelInfoDialogTest : public LevelTest {
protected:
    /// As the top bar would, and waits for the pop-in.
    LevelInfoDialog* open() {
        drive.expect(nodeName::kTopBarLayer);
        runningScene()->getChildByName<TopBarLayer>(nodeName::kTopBarLayer)->onLevelCallback();
        drive.wait(0.5);
        // The cast gives null if the node named "level" is of another class.
        return dynamic_cast<LevelInfoDialog*>(drive.expect("level"));
    }
};

TEST_F(LevelInfoDialogTest, TheBarIsTheShareOfTheNextLevelRoundedDown) {
    struct Case {
        int current, needed, percent;
    };
    // 37 of 80 is 46.25 percent and gives 46. A needed amount of 0 gives 0 instead of a division
    // by zero.
    for (const Case& c : {Case{37, 80, 46}, {0, 100, 0}, {99, 100, 99}, {100, 100, 100}, {5, 0, 0}}) {
        EXPECT_EQ(LevelInfoDialog::percentOf(c.current, c.needed), c.percent) << c.current << "/" << c.needed;
    }
}

TEST_F(LevelInfoDialogTest, ShowsTheNextLevelsRewardsAndSongsAndCloses) {
    levels->addLevelXPValue(160);  // Level 2, with 60 of its 125.
    // The first two listed songs unlock at level 3, the next level. The call below skips those two
    // and ties the third to level 4, which must not add a row.
    const auto songs = tieSongs(2, 3);
    tieSongs(1, 4, 2);

    const LevelInfoDialog* dialog = open();
    EXPECT_EQ(dialog->getBgSize(), Size(664, 430 + 2 * 55));
    EXPECT_EQ(drive.expect("level > levelNumber")->getLabelText(), "2");
    EXPECT_EQ(drive.expect("level > expText")->getLabelText(), "60/125");
    // 60 of 125 is exactly 48 percent.
    EXPECT_FLOAT_EQ(dynamic_cast<vkrUIProgressBar*>(drive.expect("level > expBar"))->getPercentage(), 48);
    EXPECT_EQ(drive.expect("level > coins")->getLabelText(), "+ 120");
    EXPECT_EQ(drive.expect("level > diamonds")->getLabelText(), "+ 3");
    ASSERT_EQ(Finder::findAll("level > songRow").size(), 2u);
    for (const SongRecordModel* song : songs) drive.expect("level > songRow > " + song->getTitle());
    saveShot(drive, "level-info");

    // The dialog holds every touch but its own close button's.
    drive.tap(Vec2(360, 100));
    drive.expect("level");
    drive.tap("level > level_info/cancel.png");
    drive.expectNot("level");
    EXPECT_EQ(levels->getLevelNum(), 2);
}

TEST_F(LevelInfoDialogTest, WithoutSongsItIsShortAndItNeverFollowsLaterExperience) {
    const LevelInfoDialog* dialog = open();
    EXPECT_EQ(dialog->getBgSize(), Size(664, 430));
    drive.expectNot("level > songRow");
    // The 30 points would change the text to 30/100 if the open dialog read the manager again.
    levels->addLevelXPValue(30);
    drive.wait(0.5);
    EXPECT_EQ(drive.expect("level > expText")->getLabelText(), "0/100");
}

}  // namespace
