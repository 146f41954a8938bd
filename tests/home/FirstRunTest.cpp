// A new player's first run and its reward.
#include "Autoplay.h"
#include "gameplay/BlocksLayer.h"
#include "home/CheckpointNewDialog.h"
#include "home/HomeScene.h"
#include "home/NovicesRewardDialog.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "player/GameData.h"
#include "player/GameInitManager.h"
#include "songs/CheckpointNewModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

constexpr char kGuideButton[] = "level5/xsyd_bt_1.png";
constexpr char kClaimButton[] = "mAdLingqu";
constexpr int kRewardGun = 3;

GameData& player() {
    return *GameData::getInstance();
}

// Gives null when no run is on screen. Callers use the result directly, so they need a run in the
// scene first.
BlocksLayer* field() {
    return dynamic_cast<BlocksLayer*>(Finder::find("blocksLayer"));
}

/// Starts or resumes the run, and lets the tiles go by until it ends or a revive is offered.
void stopAiming(Driver& drive) {
    // The drag both gets the run going and parks the sight at the left edge.
    drive.drag({360, 384}, {5, 384}, 0.2);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(drive.waitUntil([] { return Finder::find("GameReliveDialog") || Finder::find("overPrompt"); }, 120));
}

void closeGuide(Driver& drive) {
    drive.until("mGuideDialog");
    drive.wait(2);
    drive.tap(kGuideButton);
}

class FirstRunTest : public GameTest {
protected:
    CheckpointNewDialog* showRun(int checkpoint, int reached, int coins = 0) {
        // Clears what the last case left behind, such as its overPrompt, which would otherwise
        // satisfy the next wait at once. The player's numbers are set before the dialog is
        // created, so that it starts from them.
        runningScene()->removeAllChildren();
        player().setCurCheckpointNew(checkpoint);
        player().setMaxCheckpointNew(reached);
        player().setGoldNum(coins);
        return show(CheckpointNewDialog::create());
    }
};

TEST_F(FirstRunTest, TheFirstRunPassesWithoutAimingAndPaysOnce) {
    showRun(0, 0);
    // The reference keeps the layer alive after its run is over, so that its callback can be
    // called once more below.
    const RefPtr<BlocksLayer> ended = field();
    stopAiming(drive);
    EXPECT_EQ(player().getMaxCheckpointNew(), 1);
    EXPECT_FALSE(player().getIsFirstGame());
    EXPECT_TRUE(player().getSignInState());

    const int coins = player().getGoldNum();
    // Ends the same run a second time. Progress, coins and the count of finished games must all
    // stay as they were.
    ended->getHomeCallback()(ended);
    EXPECT_EQ(player().getMaxCheckpointNew(), 1);
    EXPECT_EQ(player().getGoldNum(), coins);
    EXPECT_EQ(player().mOverGameNum, 1);
}

TEST_F(FirstRunTest, OnlyPassingTheNewestCheckpointMovesThePlayerOn) {
    struct Case {
        int checkpoint, reached;
        bool passes;
        int reachedAfter;
        bool isPass;
    };
    // Passing checkpoint 2 with 2 reached moves on to 3, while replaying 1 or losing at 2 leaves
    // 2. At 40 the player still moves on to 41, but getIsPass is false, unlike at 39.
    for (const Case& c : {Case{2, 2, true, 3, true}, Case{1, 2, true, 2, false}, Case{2, 2, false, 2, false},
                          Case{39, 39, true, 40, true}, Case{40, 40, true, 41, false}}) {
        SCOPED_TRACE(testing::Message() << c.checkpoint << " of " << c.reached);
        // Three stars are stored beforehand, so the check at the end shows that a weaker run does
        // not lower them.
        player().setStarNum(c.checkpoint, 3);
        const CheckpointNewDialog* run = showRun(c.checkpoint, c.reached);
        (c.passes ? field()->getPassCallback() : field()->getHomeCallback())(nullptr);
        drive.until("overPrompt");

        EXPECT_EQ(player().getMaxCheckpointNew(), c.reachedAfter);
        EXPECT_EQ(run->getIsPass(), c.isPass);
        // showRun set the coins to 0, so a run pays 60 whether it was passed or not.
        EXPECT_EQ(player().getGoldNum(), 60);
        EXPECT_EQ(player().getStarNum(c.checkpoint), 3);
    }
}

TEST_F(FirstRunTest, RevivesAreOfferedFromAHundredCoinsUntilTheyAreUsedUp) {
    GameInitManager::getInstance()->setReviveMAXTimes(1);
    // One coin short of a hundred: the run ends without an offer. The next run has exactly 100 and
    // gets one.
    showRun(1, 1, 99);
    field()->getGameOverCallback()(field());
    drive.until("overPrompt");

    player().setIsFirstGame(false);
    showRun(1, 1, 100);
    stopAiming(drive);
    drive.wait(1);
    drive.tap("videoBtn");
    drive.untilGone("GameReliveDialog");
    EXPECT_GT(field()->getLifeVal(), 0);

    drive.wait(1);
    // The single revive allowed above is used up, so this loss has to lead to the end and not to
    // another offer.
    stopAiming(drive);
    drive.expect("overPrompt");
}

TEST_F(FirstRunTest, WithoutItsSongTheRunGivesWayToTheSongList) {
    SongManager::getInstance()->getCheckpointNewListId(0)->setCheckpointAll(9999);
    showScene(HomeScene::create());
    drive.wait(1);
    drive.expectNot("mGuideDialog");
    drive.expect("AllSong");
    drive.tap("Checkpoint");
    drive.expect("btnPlay");
}

TEST_F(FirstRunTest, TheRewardIsPaidOnceAndLeadsHomeWhenItsSongIsRefused) {
    const int coins = player().getGoldNum();
    show(NovicesRewardDialog::create());
    drive.wait(1);
    // The dialog is already open when its song loses its id, so it is the claim that finds no song
    // to start. The coins are still paid, and the player lands on the home screen.
    SongManager::getInstance()->getSongByID(NewbeeRewardDialog::kRewardSong)->setID(9999);
    player().setMaxCheckpointNew(1);

    hammer(drive, kClaimButton);
    EXPECT_NE(dynamic_cast<HomeScene*>(runningScene()), nullptr);
    EXPECT_EQ(player().getGoldNum(), coins + 50);
    EXPECT_FALSE(player().getNovicesRewardPlayGame());
}

TEST_F(FirstRunTest, OnlyTheExactChannelGetsTheLargerReward) {
    // The first name differs only in case and the second only by a suffix, so a comparison that
    // ignores case or looks at the beginning alone would fail here.
    for (const std::string channel : {"rustore", "RuStore2", "RuStore"}) {
        JavaVm::get().define(JavaClass::kFunctions).constant("getChannel", channel);
        showRun(0, 0);
        field()->getPassCallback()(nullptr);
        drive.until(channel == "RuStore" ? "+200" : "+ 50");
    }
    drive.tap("rustore/newbee_reward/rs_btn_free.png");
    // showRun resets the coins for each channel, so this is one run's 60 plus the larger reward of
    // the last channel.
    EXPECT_EQ(player().getGoldNum(), 60 + 200);
    EXPECT_EQ(player().getCurGun(), kRewardGun);
}

TEST(FirstRunRestartTest, QuittingAtAnyStepNeitherStrandsThePlayerNorPaysTwice) {
    const auto reachReward = [](Driver& drive) {
        drive.launch();
        closeGuide(drive);
        field()->getPassCallback()(nullptr);
        drive.wait(1);
    };
    // The values are captured by copy because the returned function runs after this one has
    // returned.
    const auto expectSongListWith = [](int coins, int gun) {
        return [=](Driver& drive) {
            drive.launch();
            drive.until("AllSong");
            drive.expectNot("mGuideDialog");
            EXPECT_EQ(player().getGoldNum(), coins);
            EXPECT_EQ(player().getCurGun(), gun);
        };
    };

    // Sessions that share a folder share a save. The first stops in the middle of the run, so the
    // second gets the guide again, finishes and claims; the third has to find the song list with
    // 60 + 50 coins and the new gun.
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        drive.launch();
        closeGuide(drive);
        autoplay(drive, 3);
    });
    playSession(save, [&](Driver& drive) {
        reachReward(drive);
        drive.tap(kClaimButton);
    });
    playSession(save, expectSongListWith(60 + 50, kRewardGun));

    const TemporaryFolder unclaimed;
    // This session stops with the reward on offer. The next one keeps the run's 60 coins and the
    // starting gun, and is not sent back to the guide.
    playSession(unclaimed, reachReward);
    playSession(unclaimed, expectSongListWith(60, 1));
}

}  // namespace
