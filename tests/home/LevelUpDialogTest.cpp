/*
 * Checks the dialog that takes the player through the levels covered by experience and pays for
 * them. Creating the dialog already does this work, so each test sets up experience and songs
 * first, reads the purse, and then calls open(). Rewards and level notices can be checked at once,
 * while the amounts, song rows and close button need time to move into place.
 */
#include "home/LevelUpDialog.h"

#include "LevelTest.h"

namespace {

class LevelUpDialogTest : public LevelTest {
protected:
    // The base constructor has already shown the home scene, so the observer sits on the scene
    // that is running when the dialog posts its notices.
    LevelUpDialogTest() {
        runningScene()->observe(notice::kLevelUp, [this] { ++levelUps; });
    }

    LevelUpDialog* open() {
        auto* dialog = show(LevelUpDialog::create(), 101);
        // The name is what the "levelUp > ..." paths look for.
        dialog->setName("levelUp");
        return dialog;
    }

    int levelUps = 0;
};

TEST_F(LevelUpDialogTest, TakesEveryCoveredLevelAndPaysForEachAsWellAsTheFirst) {
    levels->addLevelXPValue(100 + 125 + 150);  // Level 2, with enough for levels 3 and 4.
    // One song is tied to level 3 and the next two to level 4. Only the two of the level finally
    // reached get rows.
    tieSongs(1, 3);
    const auto songs = tieSongs(2, 4, 1);
    // The purse is read before open(), which pays at once.
    const int coins = player->getGoldNum();
    const int diamonds = player->getDiamondNum();

    const LevelUpDialog* dialog = open();
    EXPECT_EQ(levels->getLevelNum(), 4);
    EXPECT_EQ(levelUps, 3);
    // Levels 2, 3 and 4 pay 110, 120 and 130 coins, and 3 diamonds each, so level 2 is paid
    // although it was reached before the dialog opened. That also makes three notices.
    EXPECT_EQ(dialog->getRewardGold(), 110 + 120 + 130);
    EXPECT_EQ(player->getGoldNum(), coins + 360);
    EXPECT_EQ(player->getDiamondNum(), diamonds + 9);
    EXPECT_EQ(dialog->getBgSize(), Size(676, 410 + 2 * 180));

    // The close button waits for the last song to arrive.
    drive.expectNot("levelUp > level_info/cancel.png");
    drive.wait(1.5);
    EXPECT_EQ(drive.expect("levelUp > levelNumber")->getLabelText(), "4");
    EXPECT_EQ(drive.expect("levelUp > coins")->getLabelText(), "+ 360");
    ASSERT_EQ(Finder::findAll("levelUp > songRow").size(), 2u);
    for (const SongRecordModel* song : songs) drive.expect("levelUp > " + song->getTitle());
    saveShot(drive, "level-up");
    drive.tap("levelUp > level_info/cancel.png");
    drive.expectNot("levelUp");
}

TEST_F(LevelUpDialogTest, EachAmountSlidesInFromItsOwnStart) {
    struct Slide {
        const char* name;
        float from, to;
    };
    // Start and end x of each amount, left before right: the coins go from 400 to 480, the
    // diamonds from 80 to 175.
    constexpr std::array<Slide, 2> kSlides{{{"coins", 400, 480}, {"diamonds", 80, 175}}};
    open();
    for (const auto& [name, from, to] : kSlides) {
        // Read before any time passes, so the slide has not moved yet.
        EXPECT_EQ(drive.expect(fmt::format("levelUp > {}", name))->getPositionX(), from) << name;
    }
    drive.wait(1);
    for (const auto& [name, from, to] : kSlides) {
        EXPECT_EQ(drive.expect(fmt::format("levelUp > {}", name))->getPositionX(), to) << name;
    }
}

TEST_F(LevelUpDialogTest, APlayButtonNamesItsOwnSong) {
    levels->addLevelXPValue(100);
    const auto songs = tieSongs(2, 2);
    std::vector<int> chosen;
    // The callback only notes the song, so no game starts and the dialog stays open for the second
    // tap.
    open()->setSongSelectCallback([&](Node*, SongRecordModel* song) { chosen.push_back(song->getID()); });
    drive.wait(1.5);
    drive.tap("levelUp > btnPlay#2");
    drive.tap("levelUp > btnPlay#1");
    // The second button is tapped first, so a callback bound to the wrong row would show up in the
    // order.
    EXPECT_EQ(chosen, (std::vector<int>{songs[1]->getID(), songs[0]->getID()}));
    drive.expect("levelUp");
}

TEST_F(LevelUpDialogTest, WithoutANewLevelItStillPaysTheCurrentOne) {
    const int coins = player->getGoldNum();
    const LevelUpDialog* dialog = open();
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(levels->getLevelNum(), 1);
    // Level 1 pays 100 coins even though no experience was added. The same sum is checked again
    // after closing, which must not pay twice.
    EXPECT_EQ(player->getGoldNum(), coins + 100);
    EXPECT_EQ(dialog->getBgSize(), Size(676, 410));
    drive.wait(1);
    drive.tap("levelUp > level_info/cancel.png");
    drive.expectNot("levelUp");
    EXPECT_EQ(player->getGoldNum(), coins + 100);
}

}  // namespace
