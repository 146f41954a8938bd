/*
 * Follows coins on their flight to the top bar and checks two separate moments. The saved balance
 * counts them as soon as the flight starts, while the balance in memory takes them when the last
 * coin lands or when the node leaves the stage early. The fixture starts with 50 coins and puts a
 * bar into the scene, whose gold icon is where the coins land.
 */
#include "rewards/CollectRewardDialog.h"

#include "app/SavedValue.h"
#include "gui/Place.h"
#include "io/Store.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "songlist/TopBarManager.h"
#include "support/GameTest.h"

namespace {

class CollectRewardDialogTest : public GameTest {
protected:
    CollectRewardDialogTest() {
        player->setGoldNum(50);
        bar = TopBarLayer::addTo(runningScene(), 200);
    }

    static CollectRewardDialog* fly(int coins, float wait = 0) {
        return flyCoins(runningScene(), coins, "TEST", winSize().center(), 1000, wait);
    }

    GameData* player = GameData::getInstance();
    TopBarLayer* bar;
};

TEST_F(CollectRewardDialogTest, CreditsWhenTheLastCoinLandsOnTheBar) {
    CollectRewardDialog* flyIn = fly(100, 1);
    int finishes = 0;
    flyIn->setFinishCallback([&](Node* sender) {
        ++finishes;
        EXPECT_LT(sender->getChildren().back()->getPosition().distance(bar->getGoldIcon()->getWorldBounds().center()),
                  1);
    });
    drive.wait(2.2);
    EXPECT_EQ(player->getGoldNum(), 50);
    // Coins gained during the flight must survive the landing: 50 + 7 + 100 = 157. A balance
    // remembered at the start would give 150.
    player->gainGold(7);

    drive.untilGone("rewardFlyIn", 0.4);
    drive.expect("157");
    EXPECT_EQ(finishes, 1);
}

TEST_F(CollectRewardDialogTest, CreditsOnceWhenItLeavesEarly) {
    CollectRewardDialog* flyIn = fly(100);
    drive.wait(0.5);
    flyIn->removeFromParent();
    // Removal credits at once, with no frame in between.
    EXPECT_EQ(player->getGoldNum(), 150);

    fly(100);
    showScene(Scene::create());
    // This outlasts a normal flight, so a second credit after the change of scene would show as
    // 350.
    drive.wait(2);
    EXPECT_EQ(player->getGoldNum(), 250);
}

// A reward's claim is stored in the frame that starts its fly-in: a kill during the flight must find the coins saved.
TEST_F(CollectRewardDialogTest, TheSaveCountsTheCoinsFromTheStartOfTheFlight) {
    const auto saved = [] { return decodeSavedValue(Store::getString("golds_sec")); };
    fly(100);
    EXPECT_EQ(saved(), "150");
    EXPECT_EQ(player->getGoldNum(), 50);
    // Spending draws on the 50 in memory while the save keeps counting the coins in flight: 50 -
    // 20 + 100 = 130.
    ASSERT_TRUE(player->spendGold(20));
    EXPECT_EQ(saved(), "130");
    drive.untilGone("rewardFlyIn", 2);
    EXPECT_EQ(player->getGoldNum(), 130);
    EXPECT_EQ(saved(), "130");

    // The flight has already booked its 100 when saving is switched off, so the save reads 230
    // until the end and then falls back to 130.
    fly(100)->setNeedSaveRewardResult(false);
    EXPECT_EQ(saved(), "230");
    drive.untilGone("rewardFlyIn", 2);
    EXPECT_EQ(saved(), "130");
}

TEST_F(CollectRewardDialogTest, OnlyShowsWhatItIsNotToCredit) {
    fly(100)->setNeedSaveRewardResult(false);
    show(CollectRewardDialog::create(kRewardExperience, 100, ""));
    show(CollectRewardDialog::create(kRewardStamina, 100, ""));
    // None of the three flights may add to this balance: one has saving switched off, and the
    // others carry experience and stamina.
    player->setGoldNum(60);
    drive.wait(1.6);
    EXPECT_EQ(player->getGoldNum(), 60);
    drive.expect("60");
}

TEST_F(CollectRewardDialogTest, BlocksTouchesAndLeavesTheScenesBarRegistered) {
    int clicks = 0;
    // The area fills the screen below the fly-in, so it counts exactly the taps that get through.
    addTouchArea(runningScene(), winSize(), winSize().center(), [&] { ++clicks; });
    auto* flyIn = CollectRewardDialog::create(kRewardCoins, 10, "");
    flyIn->setNeedShowTopBar(true);
    show(flyIn, 1000);
    drive.tap(winSize().center());
    EXPECT_EQ(clicks, 0);

    drive.wait(1.8);
    drive.tap(winSize().center());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(player->getGoldNum(), 60);
    // Although the fly-in was asked to show a top bar, the scene's own must stay the registered
    // one.
    EXPECT_EQ(TopBarManager::getInstance()->getTopBarLayer(), bar);
}

}  // namespace
