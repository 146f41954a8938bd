/*
 * Tests the dialog that sets the audio delay in steps of 0.05 seconds, from -1 to 5. The tests
 * store a delay in the player's data, open the dialog, press its buttons and check the text, the
 * falling tiles, the music and what OK stores and posts. The delay has to be set before the dialog
 * opens, because the presses count from it. The last test keeps a field beneath the dialog and
 * checks that its rows follow.
 */
#include "settings/CheckDialog.h"

#include "BareField.h"
#include "app/Names.h"
#include "gameplay/BlockRow.h"
#include "io/Audio.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "scene/Label.h"
#include "support/GameTest.h"

namespace {

class CheckDialogTest : public GameTest {
protected:
    CheckDialog* open() {
        auto* dialog = show(CheckDialog::create(), 1100);
        drive.wait(0.1);
        return dialog;
    }

    /// A press and a release, with no frame between: the button answers at once.
    void press(std::string_view button, int times = 1) {
        const Vec2 point = drive.expect(button)->getWorldBounds().center();
        for (int i = 0; i < times; ++i) {
            Input::touchBegan(point);
            Input::touchEnded(point);
        }
    }

    std::string shown() const {
        // The delay text is the first child of this node; the cast to a reference throws if that
        // child is not a label.
        return dynamic_cast<const Label&>(*drive.expect("level2/jzjz_bg_2.png")->getChildren().front()).getString();
    }

    GameData* player = GameData::getInstance();
};

TEST_F(CheckDialogTest, StepsStopAtTheLimitsAndLandExactlyOnZero) {
    struct Case {
        float stored;
        const char* button;
        int presses;
        const char* shown;
    };
    // Twenty steps of 0.05 from 0 reach -1.00, and 23 must stay there; likewise 4.95 takes one
    // step to 5.00 and ignores the other three. The two cases that end at zero catch rounding:
    // 0.05 has no exact float, and a tiny negative rest would print as -0.00s.
    for (const Case& c :
         {Case{0, "earlier", 20, "-1.00s"}, Case{0, "earlier", 23, "-1.00s"}, Case{4.95f, "later", 1, "5.00s"},
          Case{4.95f, "later", 4, "5.00s"}, Case{0.05f, "earlier", 1, "0.00s"}, Case{-0.05f, "later", 1, "0.00s"},
          Case{0.4f, "earlier", 16, "-0.40s"}}) {
        player->setCheckTime(c.stored);
        open();
        press(c.button, c.presses);
        EXPECT_EQ(shown(), c.shown) << c.stored << " " << c.button << " " << c.presses;
        drive.tap("confirm");
        drive.untilGone("confirm");
    }
}

TEST_F(CheckDialogTest, APressShiftsTheFallingTilesAtOnce) {
    const CheckDialog* dialog = open();
    drive.wait(0.6);
    const Node* block = dialog->getChildByName("mBlock1");
    ASSERT_TRUE(block);
    const float before = block->getPositionY();
    press("later");
    // A tile covers one window height per second, so a step of 0.05 seconds lifts it by 5% at
    // once; two steps back then leave it 5% below the start.
    EXPECT_NEAR(block->getPositionY() - before, winSize().height * 0.05f, 0.01);
    press("earlier", 2);
    EXPECT_NEAR(block->getPositionY() - before, -winSize().height * 0.05f, 0.01);
}

TEST_F(CheckDialogTest, TheTilesReachTheLineAfterTheDelay) {
    for (const float delay : {0.0f, 0.5f}) {
        player->setCheckTime(delay);
        const CheckDialog* dialog = open();
        ASSERT_TRUE(drive.waitUntil([&] { return dialog->getChildByName("mBlock1"); }, 1));
        int frames = 0;
        // Stops after 600 frames, ten seconds, so a tile that stays cannot hang the test.
        for (; dialog->getChildByName("mBlock1") && frames < 600; ++frames) drive.step();
        // In a window 1280 high, for example, no delay gives 2.2 - 0.08, about 2.12 seconds or 127
        // frames. The margin is a frame and a half.
        EXPECT_NEAR(frames / 60.0, delay + 2.2 - 100.0 / winSize().height, 1.5 / 60) << delay;
        EXPECT_EQ(Audio::getMusicPath(), "level2/check.mp3");
        drive.tap("confirm");
        drive.untilGone("confirm");
    }
}

TEST_F(CheckDialogTest, OkStoresOnlyAChangeAndAlwaysTellsTheField) {
    int changes = 0;
    show(Node::create())->observe(notice::kChangeBlocksPosY, [&] { ++changes; });
    open();
    drive.tap("confirm");
    // The delay is still 0, so nothing is written, yet the notification is posted.
    EXPECT_FALSE(Store::has("mCheckTime"));
    EXPECT_EQ(changes, 1);

    open();
    press("later", 3);
    drive.tap("confirm");
    EXPECT_EQ(Store::getString("mCheckTime"), "0.15");
    EXPECT_EQ(changes, 2);
}

TEST_F(CheckDialogTest, TheTrackPlaysWhateverTheSoundAndOkLeavesTheMusicAsTheSoundSays) {
    for (const bool soundOn : {true, false}) {
        player->setIsVoiceEnable(soundOn);
        open();
        EXPECT_EQ(Audio::getMusicPath(), "level2/check.mp3");
        drive.wait(1);
        EXPECT_EQ(Audio::getMusicVolume(), 1);
        drive.tap("confirm");
        EXPECT_EQ(Audio::isMusicPlaying(), soundOn);
        if (soundOn) {
            EXPECT_EQ(Audio::getMusicPath(), "cv/2130.mp3");
        }
    }
}

TEST_F(CheckDialogTest, NothingBeneathIsTouched) {
    int touches = 0;
    // Returning true would claim the touch, so a leak through the dialog shows in the count.
    show(Node::create())->addTouchListener({.began = [&] { return ++touches > 0; }});
    open();
    for (const Vec2 point : {Vec2(50, 50), Vec2(360, 900), Vec2(700, 1250)}) drive.tap(point);
    EXPECT_EQ(touches, 0);
}

/// While the dialog is open a field holds its rows without the stored delay, and OK applies the new one.
TEST_F(CheckDialogTest, AFieldTakesTheNewDelay) {
    player->setCheckTime(0.5f);
    BareField::select(2000, kNormal);
    const BareField field;
    drive.tap(Vec2(360, 400));
    const BlockRow* row = field->getRows().front();
    const float before = row->getPositionY();
    const float speed = player->getBlockMoveSpeed() * row->getBlocksFromMultiple();

    // All within one frame, so that the rows do not move meanwhile.
    show(CheckDialog::create(), 1100);
    EXPECT_NEAR(row->getPositionY(), before - speed * 0.5f, 0.01);
    press("later", 2);
    press("confirm");
    // Two steps make the delay 0.6, which is 0.1 more than the row had at the start.
    EXPECT_NEAR(row->getPositionY(), before + speed * 0.1f, 0.01);
}

}  // namespace
