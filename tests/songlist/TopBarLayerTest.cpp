/*
 * Checks the bar that shows the player's coins and offers videos for more of them. The fixture
 * stores the number of videos and the time of the next refill in GameData before it adds the bar
 * to the scene. The tests then tap the button or move the clock, and compare what the bar displays
 * with what GameData holds. The last test follows which bar TopBarManager knows as bars come and
 * go.
 */
#include "songlist/TopBarLayer.h"

#include "core/Clock.h"
#include "player/GameData.h"
#include "songlist/TopBarManager.h"
#include "support/GameTest.h"

namespace {

class TopBarLayerTest : public GameTest {
protected:
    // The refill time is stored as an absolute second, so a negative argument means a refill that
    // is already overdue.
    TopBarLayer* showBar(int videos = GameData::kMaxGoldAds, int secondsToRefill = 0) {
        player->setShowGoldAdNum(videos);
        player->setShowGoldAdTime(Clock::nowSeconds() + secondsToRefill);
        return TopBarLayer::addTo(runningScene(), 200);
    }

    GameData* player = GameData::getInstance();
};

// One video pays 100, so 20 coins become 120, and the count drops to 4. The next refill is then an
// hour away, with 10 seconds allowed for the time the test itself takes.
TEST_F(TopBarLayerTest, AVideoPaysOnceAndStartsTheRefillClock) {
    player->setGoldNum(20);
    showBar();
    drive.tap("mVideoBtn");
    drive.until("120");
    drive.expect("mVideoBtn > 4");
    drive.wait(2);
    EXPECT_EQ(player->getGoldNum(), 120);
    EXPECT_NEAR(player->getShenyuTime(), 3600, 10);
}

TEST_F(TopBarLayerTest, WithoutVideosItCountsDownToTheNext) {
    const int coins = player->getGoldNum();
    // With no video left, 3540 seconds are shown as 59 minutes, and a tap on the button must pay
    // nothing.
    showBar(0, 3540);
    drive.expect("0:59:00");
    drive.tap("mVideoBtn");
    drive.wait(2);
    EXPECT_EQ(player->getGoldNum(), coins);

    Clock::advance(3540);
    drive.until("mVideoBtn > 1", 1.1);
    drive.expect("+100");
}

TEST_F(TopBarLayerTest, CreditsTheHoursThatPassedWithoutABar) {
    // The refill is 9000 seconds late. Refills at 0, 3600 and 7200 seconds of that time raise 1
    // video to 4, and the next one is due at 10800, which leaves 1800 seconds.
    showBar(1, -9000);
    drive.expect("mVideoBtn > 4");
    EXPECT_EQ(Finder::findAll("mVideoBtn").size(), 1u);
    EXPECT_EQ(player->getShenyuTime(), 1800);
}

TEST_F(TopBarLayerTest, OffersNothingWhileAdsAreOff) {
    // The switch is turned off before the bar is made, and even an explicit request to show the
    // reward must not bring the offer back.
    player->adSwitch = false;
    showBar()->setShowRewardCoins(true);
    drive.expectNot("mVideoBtn");
    drive.expectNot("level14/sy_bt_8.png");
    drive.tap("level14/sy_bg_3.png");
    drive.expectNot("coins");
}

TEST_F(TopBarLayerTest, TheManagerForgetsOnlyTheBarThatIsDestroyed) {
    const TopBarManager* manager = TopBarManager::getInstance();
    TopBarLayer* older = showBar();
    TopBarLayer* newer = showBar();
    // The older bar goes first: its end must not clear the manager's pointer, which by then
    // belongs to the newer bar.
    older->removeFromParent();
    drive.step();
    EXPECT_EQ(manager->getTopBarLayer(), newer);

    newer->removeFromParent();
    drive.step();
    EXPECT_EQ(manager->getTopBarLayer(), nullptr);
    // Without a bar the manager answers with the zero position instead of reaching through a null
    // pointer.
    EXPECT_EQ(manager->getGoldIconGlobalPos(), Vec2());
}

}  // namespace
