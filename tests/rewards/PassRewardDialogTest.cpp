/*
 * Opens the strip of level rewards in its two modes. With a grant it pays the reached slot on
 * opening and offers as much again for a video; without one it only shows the slots and closes on
 * a button. The fixture's open() replaces the strip of the round before, so a test can go through
 * several checkpoints in one scene.
 */
#include "rewards/PassRewardDialog.h"

#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

class PassRewardDialogTest : public GameTest {
protected:
    void open(int checkpoint, bool grant) {
        runningScene()->removeChildByName("strip");
        player->setGoldNum(0);
        // Coins and checkpoint are set before initView(), because that opening is what pays.
        player->setCurCheckpoint(checkpoint);
        finishes = 0;
        auto* strip = PassRewardDialog::create();
        runningScene()->addChild(strip, 2001, "strip");
        strip->initView(grant, 0.2f);
        strip->setFinishCallback([this] { ++finishes; });
        drive.wait(4.2);
    }

    static std::size_t stamps() { return Finder::findAll("level7/cg_ic_2.png").size(); }

    GameData* player = GameData::getInstance();
    TopBarLayer* bar = TopBarLayer::addTo(runningScene(), 2002);
    int finishes = 0;
};

TEST_F(PassRewardDialogTest, PaysTheReachedSlotOnOpening) {
    struct Case {
        int checkpoint, coins;
        std::size_t stamps;
        const char* firstSlot;
    };
    // Checkpoint 7 shows a strip that starts at level 6 with 6 and 7 stamped, and checkpoint 10
    // has the same strip with all five stamped.
    for (const Case& expected : {Case{1, 30, 1, "LEVEL  1"}, {7, 40, 2, "LEVEL  6"}, {10, 100, 5, "LEVEL  6"}}) {
        open(expected.checkpoint, true);
        EXPECT_EQ(player->getGoldNum(), expected.coins);
        EXPECT_EQ(stamps(), expected.stamps);
        EXPECT_EQ(drive.expect("levelLabel#1")->getLabelText(), expected.firstSlot);
    }
}

TEST_F(PassRewardDialogTest, HammeringPaysOnceMoreOnlyForTheVideo) {
    // Opening has already paid the 40. Receiving adds nothing to it, and the video adds another
    // 40.
    for (const auto& [button, coins] : {std::pair{"mReceive", 40}, {"mDoubleReceive", 80}}) {
        open(7, true);
        hammer(drive, button);
        drive.wait(3);
        EXPECT_EQ(player->getGoldNum(), coins);
        drive.expect("mTopBarLayer > " + std::to_string(coins));
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(PassRewardDialogTest, AFailedVideoFreesTheButtons) {
    open(7, true);
    drive.tap("mDoubleReceive");
    // After the failure the other button must work again, and the 40 paid on opening must remain.
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(1);
    drive.tap("mReceive");
    EXPECT_TRUE(drive.waitUntil([this] { return finishes == 1; }));
    EXPECT_EQ(player->getGoldNum(), 40);
}

TEST_F(PassRewardDialogTest, WithoutAdsThereIsNoDouble) {
    player->adSwitch = false;
    open(7, true);
    drive.expectNot("mDoubleReceive");
    drive.expect("mReceive");
}

TEST_F(PassRewardDialogTest, AsAViewItPaysNothingAndClosesItself) {
    open(8, false);
    // Without a grant the slot of checkpoint 8 gets no stamp: only 6 and 7 have one.
    EXPECT_EQ(stamps(), 2u);
    drive.tap("mQueDing");
    drive.expectNot("strip");
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(player->getGoldNum(), 0);
}

}  // namespace
