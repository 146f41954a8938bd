/*
 * Checks the offer of 100 coins for a video: a completed video pays once, uses up one of the
 * remaining videos, sends one refresh notice and closes the offer. A touch outside closes it as
 * well, but not while it pops in or once the reward is under way. The fixture keeps a reference to
 * the offer, so its state can still be read after it has left the stage, and collects the sender
 * of each closing.
 */
#include "rewards/RewardCoins.h"

#include "app/Names.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

class RewardCoinsTest : public GameTest {
protected:
    RewardCoinsTest() {
        TopBarLayer::addTo(runningScene(), 200)->setShowRewardCoins(true);
        runningScene()->observe(notice::kOnAdGoldCallBack, [this] { ++refreshes; });
        player->setGoldNum(0);
    }

    /// Straight after it has entered: it is still popping in.
    RewardCoins* open(int videos) {
        player->setShowGoldAdNum(videos);
        // Half an hour ahead, so this time does not come up in the middle of a test.
        player->setShowGoldAdTime(Clock::nowSeconds() + 1800);
        offer = RewardCoins::create();
        offer->setBackCallback([this](Ref* object) { closedBy.push_back(object); });
        show(offer.get(), 110);
        return offer.get();
    }

    static std::string getButton() { return getLocalString("get_Button"); }

    GameData* player = GameData::getInstance();
    RefPtr<RewardCoins> offer;
    // These pointers serve only for comparison and are not followed.
    std::vector<const Ref*> closedBy;
    int refreshes = 0;
};

TEST_F(RewardCoinsTest, HammeringTheVideoPaysAHundredOnceAndCloses) {
    open(5);
    drive.wait(0.5);
    drive.expect("goldBtnRed > 5");
    hammer(drive, getButton());
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 100);
    drive.expect("mTopBarLayer > 100");
    EXPECT_EQ(player->getShowGoldAdNum(), 4);
    EXPECT_EQ(refreshes, 1);
    // One entry means one closing, and it must name the offer itself as the sender.
    EXPECT_EQ(closedBy, std::vector<const Ref*>{offer.get()});
    EXPECT_FALSE(offer->isOnStage());
}

TEST_F(RewardCoinsTest, WithNoVideosLeftThereIsNothingToPress) {
    open(0);
    drive.wait(0.5);
    drive.expectNot(getButton());
    drive.expectNot("goldBtnRed");
    drive.expect(getLocalString("coins_come_back"));
    drive.expect(getLocalString("coin"));
}

TEST_F(RewardCoinsTest, ThePressCountsTheVideosAgain) {
    open(1);
    drive.wait(0.5);
    // The coin bar, which lies above, spends the last one meanwhile.
    player->setShowGoldAdNum(0);
    // The offer was built with one video left, so its button is still there; the press has to read
    // the count anew and find 0.
    drive.tap(getButton());
    drive.wait(0.5);
    drive.expect("mTextDialog > " + getLocalString("coins_come_back"));
    drive.wait(2);
    // The refused press must not take the count below zero.
    EXPECT_EQ(player->getShowGoldAdNum(), 0);
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(offer->isOnStage());
}

TEST_F(RewardCoinsTest, ATouchOutsideClosesOnlyOnceItIsOpenAndBeforeTheReward) {
    const Vec2 outside(360, 60);
    open(5);
    // This tap comes during the pop-in and must be ignored.
    drive.tap(outside);
    EXPECT_TRUE(offer->isOnStage()) << "still popping in";
    drive.wait(0.3);
    drive.tap(winSize().at(0.5f, 0.6f));
    EXPECT_TRUE(offer->isOnStage()) << "inside the panel";

    drive.tap(getButton());
    // From the press on, touches outside must not close the offer, or it would go before it has
    // paid.
    drive.tap(outside);
    drive.wait(0.5);
    drive.tap(outside);
    EXPECT_TRUE(closedBy.empty()) << "the coins are on their way";
    drive.wait(3);
    EXPECT_EQ(closedBy.size(), 1u);
    EXPECT_EQ(player->getGoldNum(), 100);

    // Opening again resets neither the coins nor the list of closings, so the totals below include
    // the first round: two closings and still 100 coins.
    open(5);
    drive.wait(0.3);
    drive.tap(outside);
    EXPECT_FALSE(offer->isOnStage());
    EXPECT_EQ(closedBy.size(), 2u);
    EXPECT_EQ(player->getGoldNum(), 100);
}

}  // namespace
