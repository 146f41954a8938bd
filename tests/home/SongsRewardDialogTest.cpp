/*
 * Checks the dialog that lists rewarded songs, each with a button that starts it. Its height grows
 * with the number of usable records, and leaving through the collect button returns to the home
 * scene without starting a song. open() waits half a second after showing the dialog, so the tests
 * tap it once it has settled.
 */
#include "home/SongsRewardDialog.h"

#include "HomeTest.h"
#include "gamescene/GameScene.h"
#include "myad/Shots.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

class SongsRewardDialogTest : public HomeTest {
protected:
    SongsRewardDialogTest() { openHome(); }

    SongsRewardDialog* open(const std::vector<SongRecordModel*>& songs) {
        auto* dialog = show(SongsRewardDialog::create(songs), 1100);
        dialog->setName("songsReward");
        drive.wait(0.5);
        return dialog;
    }

    static SongRecordModel* song(int id) { return SongRecordManager::getInstance()->getRecord(id); }
};

TEST_F(SongsRewardDialogTest, EachRowPlaysItsOwnSong) {
    // The null record is dropped: two rows remain and the height is 240 + 2 * 194 = 628.
    const SongsRewardDialog* dialog = open({song(2019), nullptr, song(2000)});
    EXPECT_EQ(dialog->getBgSize(), Size(688, 240 + 2 * 194));
    ASSERT_EQ(Finder::findAll("songsReward > songRow").size(), 2u);
    drive.expect("songsReward > " + song(2000)->getTitle());
    saveShot(drive, "songs-reward");

    // The second button belongs to song 2000, since the null between the two songs takes no place
    // in the numbering.
    drive.tap("songsReward > Start#2");
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<GameScene*>(runningScene()) != nullptr; }));
    EXPECT_EQ(SongRecordManager::getInstance()->getCurPlaySong()->getID(), 2000);
}

TEST_F(SongsRewardDialogTest, AnEmptyListLeavesTheTitleAndTheCollectButton) {
    const SongsRewardDialog* dialog = open({});
    EXPECT_EQ(dialog->getBgSize(), Size(688, 240));
    drive.expect("songsReward > song_reward/title.png");
    drive.expectNot("songsReward > songRow");
    drive.tap("songsReward > btnCollect");
    drive.expectNot("songsReward");
    EXPECT_EQ(runningScene(), home);
}

}  // namespace
