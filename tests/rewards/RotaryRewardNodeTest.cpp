/*
 * Tests a dial that swings between steps 0 and 46 and pays for a video according to the zone in
 * which it was stopped, while a plain link pays just the basic reward. Either way the finish
 * callback must come once, however often the button is pressed. A booked reward is one that the
 * player already holds, so then only the difference may be added.
 */
#include "rewards/RotaryRewardNode.h"

#include <set>

#include "player/GameData.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

class RotaryRewardNodeTest : public GameTest {
protected:
    void open(int reward) {
        player->setGoldNum(0);
        finishes = 0;
        dial = show(RotaryRewardNode::create(reward));
        dial->setContinueCallback([this] { ++finishes; });
    }

    void waitForStep(int step) {
        ASSERT_TRUE(drive.waitUntil([&] { return dial->getStep() == step; }));
    }

    GameData* player = GameData::getInstance();
    RefPtr<RotaryRewardNode> dial;
    int finishes = 0;
};

TEST_F(RotaryRewardNodeTest, SwingsFromEndToEndAndShowsWhatItWouldPay) {
    open(30);
    drive.expect("350");
    std::set<int> steps;
    // The 92 frames are one full swing at one step a frame: 23 from the middle to one end, 46 to
    // the other and 23 back. So the dial must stand at 23 again and have touched both ends.
    for (int frame = 0; frame < 92; ++frame) {
        drive.step();
        const int step = dial->getStep();
        steps.insert(step);
        // Steps 0 to 12 and 35 to 46 pay 140, 13 to 20 and 27 to 34 pay 210, and the middle from
        // 21 to 26 pays 350.
        const char* amount = step <= 12 || step >= 35 ? "140" : step <= 20 || step >= 27 ? "210" : "350";
        EXPECT_EQ(drive.expect("mRewardLabel")->getLabelText(), amount) << step;
    }
    EXPECT_EQ(dial->getStep(), 23);
    EXPECT_EQ(*steps.begin(), 0);
    EXPECT_EQ(*steps.rbegin(), 46);
}

TEST_F(RotaryRewardNodeTest, HammeringTheVideoPaysItsZoneOnce) {
    // From the middle both steps are first reached on the way up, so a press that lands a few
    // frames late still falls into the same zone.
    for (const auto& [step, coins] : {std::pair{38, 140}, {28, 210}}) {
        open(30);
        waitForStep(step);
        hammer(drive, "mAdButton", 60);
        drive.untilGone("mAdButton");
        EXPECT_EQ(player->getGoldNum(), coins);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(RotaryRewardNodeTest, HammeringTheLinkPaysThePlainRewardOnce) {
    // A reward of 0 pays nothing but must still finish.
    for (const int reward : {30, 0}) {
        open(reward);
        drive.wait(2.5);
        hammer(drive, "mContinueButton");
        drive.untilGone("mAdButton");
        EXPECT_EQ(player->getGoldNum(), reward);
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(RotaryRewardNodeTest, ABookedRewardIsNotPaidAgain) {
    // With 30 already in the balance the video adds only 110 to reach 140, and the link adds
    // nothing.
    for (const auto& [button, total] : {std::pair{"mAdButton", 140}, {"mContinueButton", 30}}) {
        open(30);
        dial->setRewardBooked(true);
        player->setGoldNum(30);
        if (total == 30) drive.wait(2.5);
        waitForStep(38);
        hammer(drive, button);
        drive.untilGone("mAdButton");
        EXPECT_EQ(player->getGoldNum(), total) << button;
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(RotaryRewardNodeTest, SwingsOnAfterAFailedVideo) {
    open(30);
    drive.tap("mAdButton");
    ASSERT_TRUE(drive.waitUntil([] { return runningScene()->getChildByName("mVideoMcSp"); }));
    player->setVideoCallbackNum(GameData::kVideoFailed);
    // Reaching step 0 proves that the dial moves again, and it puts the second press into a zone
    // that pays 140.
    waitForStep(0);
    EXPECT_EQ(player->getGoldNum(), 0);

    drive.tap("mAdButton");
    drive.untilGone("mAdButton");
    EXPECT_EQ(player->getGoldNum(), 140);
}

}  // namespace
