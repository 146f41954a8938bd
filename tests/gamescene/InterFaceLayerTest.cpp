/*
 * Opens the loadout and difficulty layers over a running game and works them by touch. The fixture
 * listens on the scene and logs each notice it hears, so tests can check what was announced and in
 * which order, next to the player's own values. Looking at an item and equipping it are kept apart
 * throughout.
 */
#include "gamescene/InterFaceLayer.h"

#include <gmock/gmock.h>

#include "app/Names.h"
#include "app/Payloads.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongRecordManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;

class InterFaceLayerTest : public GameTest {
protected:
    InterFaceLayerTest() {
        // A scene has to be running first, since the listeners are attached to it.
        SongRecordManager::getInstance()->startGamePlay(2000, false, false);
        for (const char* name : {notice::kChangeInterFaceUI, notice::kSetCurThemeCallback, notice::kChangeGunUI,
                                 notice::kChangeLifeNotification, notice::kChangeHardUI}) {
            runningScene()->observe(name, [this, name](Ref* object) {
                const auto value = IntRef::from(object);
                // A number sent along is appended to the name, as in changeGunUI2; a notice
                // without one is logged bare.
                heard.push_back(value ? name + std::to_string(*value) : name);
            });
        }
    }

    InterFaceLayer* open(LAYER_TYPE type = LAYER_TYPE_INTERFACE) {
        auto* layer = show(InterFaceLayer::create(type));
        drive.wait(0.1);
        // Drops what opening the layer announced, leaving the log to the test's own actions.
        heard.clear();
        return layer;
    }

    GameData* player = GameData::getInstance();
    std::vector<std::string> heard;
};

TEST_F(InterFaceLayerTest, GesturesMoveTheFocus) {
    struct Gesture {
        const char* name;
        float from, to;
        double seconds;
        int focus;
    };
    InterFaceLayer* layer = open();
    // Each gesture starts where the last one ended. The neighbour sits about 200 from the middle,
    // so the slow drag of 590 moves three on, from 4 to 7, and one of 90 falls back. The fast 160
    // moves two.
    for (const Gesture& gesture : std::initializer_list<Gesture>{{"tap on the neighbour", 560, 563, 0.1, 2},
                                                                 {"flick", 500, 340, 0.1, 4},
                                                                 {"short flick", 400, 340, 0.1, 4},
                                                                 {"slow drag", 650, 60, 1, 7},
                                                                 {"slow drag, not far enough", 300, 390, 1, 7},
                                                                 {"flick past the start", 10, 710, 0.1, 1}}) {
        drive.drag({gesture.from, 210}, {gesture.to, 210}, gesture.seconds);
        // Lets the row come to rest; the focused item must then stand in the middle.
        drive.wait(0.6);
        EXPECT_EQ(layer->getCurIndex(), gesture.focus) << gesture.name;
        EXPECT_NEAR(drive.expect(std::to_string(gesture.focus))->getPositionX(), 360, 0.1) << gesture.name;
        EXPECT_EQ(heard.back(), "changeGunUI" + std::to_string(gesture.focus)) << gesture.name;
    }
    EXPECT_EQ(player->getCurGun(), 1) << "looking equips nothing";

    Input::touchBegan({600, 210});
    drive.wait(0.3);
    drive.expectNot("mSelectBtn");
    Input::touchMoved({440, 210});
    // No time passes between the move and the release, so the same 160 carries four items instead
    // of two.
    Input::touchEnded({440, 210});
    EXPECT_EQ(layer->getCurIndex(), 5) << "a fling";

    drive.drag({600, 300}, {100, 300}, 0.1);
    EXPECT_EQ(layer->getCurIndex(), 5) << "above the carousel";
}

TEST_F(InterFaceLayerTest, OpensOnTheEquippedGunAndLeavesOutThoseOfThemes) {
    player->setCurGun(30);
    InterFaceLayer* layer = open();
    EXPECT_EQ(layer->getCurIndex(), SongManager::getInstance()->getGunCount() - 2);
    drive.expect("mSelectBtn");
    drive.expectNot("gun/gun_31.png");

    // Removed first, so that the second layer is the one whose buttons are found.
    layer->removeForScene(false);
    player->setCurGun(31);
    // Gun 31 is not in the row, so the layer opens on the first gun, which can be used but is not
    // equipped.
    EXPECT_EQ(open()->getCurIndex(), 1);
    drive.expect("mUseBtn");
}

TEST_F(InterFaceLayerTest, TheLastThemeTakesAWholeVideo) {
    open();
    drive.tap("newhardskinchoose/box1.png");
    drive.drag({700, 210}, {100, 210}, 0.1);
    drive.tap(drive.until("mAdUnlockBtn"));
    // Fails the video already begun: the theme stays locked, though it is still the one looked at.
    // The second attempt runs to its end, unlocks it and equips it.
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(1);
    EXPECT_FALSE(player->getThemeUnlock(3));
    EXPECT_EQ(player->getLookTheme(), 3);

    drive.tap("mAdUnlockBtn");
    drive.until("mSelectBtn");
    EXPECT_TRUE(player->getThemeUnlock(3));
    EXPECT_EQ(player->getCurTheme(), 3);
}

TEST_F(InterFaceLayerTest, TheExtraLifeComesAfterTheLoadoutHasClosed) {
    open();
    drive.tap("newhardskinchoose/gun2.png");
    drive.tap("newhardskinchoose/ad1_pp.png");
    drive.untilGone("newhardskinchoose/ad1_pp.png");
    // The match is strict, so the extra life must come last and no further notice may be sent.
    EXPECT_THAT(heard, ElementsAre("changeInterFaceUI", "setCurThemeCallback", "changeLifeNotification"));
}

TEST_F(InterFaceLayerTest, OnlyAnotherDifficultyIsAChange) {
    // A code that none of the buttons tapped here sets, so no choice is marked at first.
    player->setLevelRankType(3);
    open(LAYER_TYPE_HARD);
    drive.expectNot("mChooseBg");
    drive.expectNot("newhardskinchoose/ad1_pp.png");
    const Vec2 rest = drive.expect("Hard")->getPosition();

    // Hard is tapped twice: five taps but four notices, as the repeated choice changes nothing.
    for (const auto& [label, code] : {std::pair{"Hard", 4}, {"Hard", 4}, {"Endless", 2}, {"Normal", 1}, {"Easy", 0}}) {
        drive.tap(label);
        EXPECT_EQ(player->getLevelRankType(), code);
        EXPECT_EQ(Finder::findAll("mChooseBg").size(), 1u);
    }
    EXPECT_THAT(heard, testing::AllOf(testing::SizeIs(4), testing::Each("changeHardUI0")));
    drive.wait(0.2);
    // Tapping moves the button for a moment; repeated taps must not shift its resting place.
    EXPECT_LT(drive.expect("Hard")->getPosition().distance(rest), 0.01);
}

TEST_F(InterFaceLayerTest, ATrialHasNoDifficulties) {
    player->setIsTrySong(true);
    open(LAYER_TYPE_HARD);
    drive.expectNot("Easy");
}

}  // namespace
