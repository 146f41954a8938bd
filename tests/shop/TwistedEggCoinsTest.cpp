/*
 * Checks the page where a video earns coins, from the budget of videos and the time of the next
 * refill to the button's face and the player's gold. Each test sets budget and refill time on the
 * player, opens the shop on that page, then taps or moves the clock and compares gold, budget and
 * notifications. Budget and refill time must be set before the shop opens, because the page can
 * act on them while it opens.
 */
#include "gui/MySprite.h"
#include "shop/ShopTest.h"
#include "support/Hammer.h"

namespace {

class TwistedEggCoinsTest : public ShopTest {
protected:
    // Starting from zero makes every later amount of gold exactly what the videos paid.
    TwistedEggCoinsTest() { player->setGoldNum(0); }

    // A negative `secondsToRefill` puts the refill in the past. Notifications are cleared before
    // the shop opens, so those sent during the opening still count.
    void openWith(int videos, int secondsToRefill) {
        player->setShowGoldAdNum(videos);
        player->setShowGoldAdTime(Clock::nowSeconds() + secondsToRefill);
        posts.clear();
        open(TwistedEgg::kCoinPage);
    }

    // Looks the button up afresh on every call, as `openWith` builds a new shop. Gives null if the
    // node is absent or is no `MySprite`.
    static MySprite* freeCoins() { return dynamic_cast<MySprite*>(Finder::find("goldBgOne > goldBtnOne")); }

    /// The face of a button that plays a video, or of one that waits for the next.
    void expectLive(bool live, int videos) {
        // `videos` matters only for a live button, whose red badge shows the number. The assertion
        // leaves this helper alone, and the calling test goes on.
        MySprite* button = freeCoins();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isEnabled(), live);
        EXPECT_EQ(button->getPicturePath() == "level2/sdjb_bt_2.png", !live) << "greyed out";
        EXPECT_EQ(button->getChildByName("goldBtnLabelOne")->isVisible(), !live);
        EXPECT_EQ(button->getChildByName("mTry")->isVisible(), live);
        EXPECT_EQ(button->getChildByName("goldBtnRed")->isVisible(), live);
        if (live) drive.expect(fmt::format("goldBtnRed > {}", videos));
    }
};

TEST_F(TwistedEggCoinsTest, AVideoFliesAHundredCoinsInAndSpendsOneOfTheBudget) {
    // Five videos is a full budget, so the refill two hours in the past adds none.
    openWith(5, -7200);
    drive.expect("goldBtnRed > 5");
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 100);
    drive.expect("mTopBarLayer > 100");
    EXPECT_EQ(player->getShowGoldAdNum(), 4);
    drive.expect("goldBtnRed > 4");
    EXPECT_EQ(posts[notice::kOnAdGoldCallBack], 1);
    // The hour counts from the video and not from the old refill time: after the 3 second wait
    // about 3597 seconds are left, within the tolerance of 5.
    EXPECT_NEAR(player->getShenyuTime(), 3600, 5) << "the first video spent starts the hour";
    EXPECT_EQ(calls.front(), "gun") << "the coins page runs the gun callback";
}

TEST_F(TwistedEggCoinsTest, TheLastVideoGreysTheButtonUntilTheRefill) {
    openWith(1, 1800);
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getShowGoldAdNum(), 0);
    expectLive(false, 0);
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 100) << "a greyed button pays nothing";

    // Moves the clock by exactly what is left, and the wait then gives the page more than a second
    // to notice. One refill restores one video, so the total ends at 100 + 0 + 100.
    Clock::advance(player->getShenyuTime());
    drive.wait(1.1);
    EXPECT_EQ(player->getShowGoldAdNum(), 1);
    EXPECT_EQ(posts[notice::kSetSongUnlock], 1);
    expectLive(true, 1);
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 200);
}

TEST_F(TwistedEggCoinsTest, TheCountdownReadsHoursMinutesAndSeconds) {
    // The next video is never more than an hour away.
    for (const auto& [seconds, text] : {std::pair{3600, "0:59:58"}, {7200, "0:59:58"}, {60, "0:00:59"}}) {
        openWith(0, seconds);
        expectLive(false, 0);
        // Catching the throw lets the remaining cases run and names the text that never came up.
        EXPECT_NO_THROW(drive.until(std::string("goldBtnOne > ") + text, 2)) << text;
    }
}

// The refill falls due at 10 seconds and the clock stops 7800 later. That credits one at 10, one
// at 3610 and one at 7210, so 3 in all, with a single notification. The next is due at 10810,
// which leaves 3000 seconds.
TEST_F(TwistedEggCoinsTest, ARefillThatIsHoursLateCreditsEachHour) {
    openWith(0, 10);
    Clock::advance(10 + 7800);
    drive.wait(1.1);
    EXPECT_EQ(player->getShowGoldAdNum(), 3);
    EXPECT_EQ(posts[notice::kSetSongUnlock], 1);
    expectLive(true, 3);
    EXPECT_NEAR(player->getShenyuTime(), 3000, 2) << "the refills keep to their hour";
}

TEST_F(TwistedEggCoinsTest, ARefillDueAsThePageOpensLeavesTheButtonLive) {
    openWith(0, -5);
    EXPECT_EQ(player->getShowGoldAdNum(), 1);
    expectLive(true, 1);
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 100);
}

TEST_F(TwistedEggCoinsTest, WhileVideosAreLeftTheClockShowsNoCountdown) {
    // The refill comes after 3 seconds while two videos are left, so the budget grows to 3 without
    // the countdown ever replacing the live face.
    openWith(2, 3);
    drive.wait(4);
    EXPECT_EQ(player->getShowGoldAdNum(), 3);
    EXPECT_FALSE(freeCoins()->getChildByName("goldBtnLabelOne")->isVisible());
    EXPECT_TRUE(freeCoins()->isEnabled());
    drive.expect("goldBtnRed > 3");

    // A full budget stops the clock.
    openWith(5, -7200);
    drive.wait(2);
    EXPECT_EQ(player->getShowGoldAdNum(), 5);
    EXPECT_EQ(posts[notice::kSetSongUnlock], 0);
}

// Payment must match the budget spent however many taps land: with 5 videos and 2 left, 300 coins
// and three notifications. Only the small budgets must be used up. The refill is half an hour off
// so that it does not disturb the sum.
TEST_F(TwistedEggCoinsTest, HammeringPaysOnceForEachVideoAndNeverPastTheBudget) {
    for (const int videos : {1, 2, 5}) {
        player->setGoldNum(0);
        openWith(videos, 1800);
        hammer(drive, "goldBtnOne", 60);
        drive.wait(3);
        const int left = player->getShowGoldAdNum();
        EXPECT_GE(left, 0);
        EXPECT_EQ(player->getGoldNum(), 100 * (videos - left)) << videos;
        EXPECT_EQ(posts[notice::kOnAdGoldCallBack], videos - left) << videos;
        if (videos < 5) {
            EXPECT_EQ(left, 0) << "hammering spends the budget, and stops";
        }
    }
}

TEST_F(TwistedEggCoinsTest, AVideoThatFailsPaysNothingAndSpendsNothing) {
    openWith(1, 1800);
    drive.tap("goldBtnOne");
    // The result has to be set between the tap and the wait, while the video is still pending.
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(player->getShowGoldAdNum(), 1);
    EXPECT_EQ(posts[notice::kOnAdGoldCallBack], 0);
    drive.expectNot(nodeName::kVideoMcSp);
    expectLive(true, 1);
}

TEST_F(TwistedEggCoinsTest, AShopClosedDuringItsVideoPaysNothingAndLeavesTheScreenFree) {
    openWith(5, -7200);
    drive.tap("goldBtnOne");
    // `shop` still holds the closed shop, so the object outlives its removal. What is tested is
    // that a shop outside the scene neither pays nor spends, and that the video's node goes away.
    shop->removeFromParent();
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(player->getShowGoldAdNum(), 5);
    drive.expectNot(nodeName::kVideoMcSp);

    openWith(5, -7200);
    drive.tap("goldBtnOne");
    drive.wait(3);
    EXPECT_EQ(player->getGoldNum(), 100) << "the next video is not held up";
}

TEST_F(TwistedEggCoinsTest, WithoutAdsThePageIsEmpty) {
    // The switch is set before opening, since the page is built according to it. The list keeps a
    // bare height of 90, and the tabs still work.
    player->adSwitch = false;
    open(TwistedEgg::kCoinPage);
    drive.expectNot("goldBgOne");
    EXPECT_EQ(list("GoldScrollView")->getContentSize().height, 90);
    drive.tap("themeBtn");
    drive.wait(0.5);
    drive.expect("mThemeDi");
}

}  // namespace
