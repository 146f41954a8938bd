/*
 * Plays stages from the level path through to their end and checks revives, rewards and tempo.
 * pressPlay opens the home screen and starts the player's current checkpoint, so goals, coins and
 * guns are set before it. autoplay then scores, while lose and giveUp end the run in the two ways
 * the game allows for, and the tests read the counters on home and player.
 */
#include "Autoplay.h"
#include "HomeTest.h"
#include "gameplay/BlockRow.h"
#include "gameplay/BlocksLayer.h"
#include "rewards/RotaryRewardNode.h"
#include "songs/CheckpointModel.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"

namespace {

class HomeStage : public HomeTest {
protected:
    void pressPlay() {
        openHome();
        drive.tap(homeButton::kCheckpoint);
        drive.wait(0.3);
        // The label is built from the current checkpoint, so a test that changes it must do so
        // before this call.
        drive.tap(fmt::format("level : {}", player->getCurCheckpoint()));
    }

    // Null while no run is on the home screen, which one test uses to tell that a song did not
    // start.
    BlocksLayer* field() const { return home->getChildByName<BlocksLayer>(nodeName::kBlocksLayer); }

    /// Starts or resumes the run, and leaves the sight where few tiles fall.
    void lose() {
        autoplay(drive, 0.1);
        drive.drag({360, 380}, {0, 380}, 0.1);
        ASSERT_TRUE(drive.waitUntil([&] { return field()->getIsGameOver(); }, 30));
        // Either outcome ends the wait, and its result is not checked here; the caller looks for
        // the one it expects.
        drive.waitUntil(
            [] { return Finder::find(nodeName::kGameReliveDialog) || Finder::find(nodeName::kOverPrompt); });
    }

    void revive() {
        drive.wait(0.5);
        drive.tap("Revive");
        drive.untilGone(nodeName::kGameReliveDialog);
    }

    void giveUp() {
        drive.back();
        drive.tap("level7/mrqd_bt_1.png");
        drive.until(nodeName::kOverPrompt);
    }

    static CheckpointModel* firstCheckpoint() { return SongManager::getInstance()->getCheckpointListId(0); }
};

}  // namespace

TEST_F(HomeStage, ThreeRevivesAreOfferedAndNoFourth) {
    player->setGoldNum(100);
    // The goal is far beyond what the short plays in lose() can score, so the stage is not passed
    // by accident.
    firstCheckpoint()->setCheckpointScore(1000);
    pressPlay();
    for (int left = 2; left >= 0; --left) {
        lose();
        revive();
        EXPECT_EQ(home->getRelivedTimes(), left);
    }
    lose();
    drive.expect(nodeName::kOverPrompt);
    // The counter is full again as soon as the run is over, ready for the next one.
    EXPECT_EQ(home->getRelivedTimes(), 3);
}

TEST_F(HomeStage, TheRunAfterAPassedStageHasAllItsRevives) {
    firstCheckpoint()->setCheckpointScore(3);
    pressPlay();
    // Lowered on purpose: if it stayed at 3, the check at the end could not tell a reset from no
    // change.
    home->setRelivedTimes(1);
    autoplay(drive);
    drive.until(nodeName::kPassRewardDialog);
    drive.wait(4);
    drive.tap("mReceive");
    drive.until("level : 2");
    EXPECT_EQ(home->getRelivedTimes(), 3);
}

TEST_F(HomeStage, GivingUpCountsTheScoreWithItsBonusAndPaysATenth) {
    GunModel* gun = SongManager::getInstance()->findGun(1);
    gun->setAddGunScore(5000);
    gun->setGunTap(6);
    gun->setGunReward(20);
    player->setGoldNum(100);
    pressPlay();
    autoplay(drive, 12);
    // The gun adds 5000 percent, which is 50 times the score on top of the score itself, hence 51.
    const int score = field()->getCurScore() * 51;
    ASSERT_GT(score, 600);

    giveUp();
    drive.expectNot(nodeName::kGameReliveDialog);
    // A back press after giving up must not bring up the pause dialog over the end of the run.
    drive.back();
    drive.expectNot("Continue");
    drive.wait(0.42);
    drive.expect(nodeName::kTouchPrompt);

    const Node* claim = drive.until("mContinueButton");
    // The cast to a reference throws if the button hangs under another type, so a changed layout
    // fails here and not as a null access.
    const int coins = dynamic_cast<RotaryRewardNode&>(*claim->getParent()).getRewardNum();
    // A tenth of the score is capped at 100, and the gun's 20 come on top of the cap. A score of
    // 612 gives 61 + 20 = 81, and one of 1000 or more gives 120.
    EXPECT_EQ(coins, std::min(score / 10, 100) + 20);
    // Booked at game over: leaving now loses nothing.
    EXPECT_EQ(player->getGoldNum(), 100 + coins);
    drive.wait(2.5);
    EXPECT_EQ(drive.expect("scoreLabel")->getLabelText(), std::to_string(score));
    EXPECT_EQ(player->getCurCountBx(), score);

    drive.tap(claim);
    drive.until("level : 1");
    // Claiming only leads back to the path; the coins were booked earlier and are not added again.
    EXPECT_EQ(player->getGoldNum(), 100 + coins);
}

TEST_F(HomeStage, ASongThatDoesNotStartLeadsBackToThePathAndNotToAnOlderSong) {
    // Another song is loaded first, so if the stage's own song fails to load, a leftover one is
    // there that could wrongly be played.
    SongManager::getInstance()->loadSong(2000);
    firstCheckpoint()->setCheckpointAll(9999);
    pressPlay();
    EXPECT_EQ(field(), nullptr);
    drive.expect("level : 1");
    drive.expect(homeButton::kSong);
}

TEST_F(HomeStage, LateStagesSpeedUpInTurnAndNeverRunBackwards) {
    struct Case {
        int checkpoint, dieState, step;
    };
    // With dieState 0, stage 21 speeds up by 10; with 1 it does not, and 22 does instead. Stage 19
    // is too early for any step.
    for (const Case& c : {Case{19, 0, 0}, {21, 0, 10}, {21, 1, 0}, {22, 1, 10}}) {
        // The list counts from 0 and the stages from 1, so stage 19 is entry 18.
        SongManager::getInstance()->getCheckpointListId(c.checkpoint - 1)->setCheckpointAll(2000);
        player->setCurCheckpoint(c.checkpoint);
        player->setIsDieState(c.dieState);
        player->setBpmNum(-200);
        pressPlay();
        // Each start takes 1 off the stored -200 and then adds the step, giving -201 or -191.
        EXPECT_EQ(player->getBpmNum(), -201 + c.step) << c.checkpoint;
        autoplay(drive, 0.1);
        ASSERT_NE(field(), nullptr);
        ASSERT_FALSE(field()->getRows().empty()) << c.checkpoint;
        // A stored tempo offset far below zero must still leave every row moving down the field.
        for (const RefPtr<BlockRow>& row : field()->getRows())
            EXPECT_GT(row->getBlocksFromMultiple(), 0) << c.checkpoint;
    }
}
