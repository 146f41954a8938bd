/*
 * Opens the daily reward with the player's day and claim state set beforehand, and checks that any
 * way out of a due day pays it exactly once and moves on to the next. A video doubles the day's
 * coins, and a failed one leaves the day unclaimed. Once the day is claimed, the dialog only shows
 * ticks and closes without paying. The top bar is in the scene because the dialog raises it while
 * it is open.
 */
#include "rewards/SignInDialog.h"

#include "io/Audio.h"
#include "player/GameData.h"
#include "songlist/TopBarLayer.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

class SignInDialogTest : public GameTest {
protected:
    SignInDialog* open(int day, bool due = true) {
        player->setGoldNum(0);
        player->setCurSignInDay(day);
        // Day and state have to be in place before the dialog is opened, which reads them.
        player->setSignInState(due);
        closings = 0;
        SignInDialog* dialog = SignInDialog::open([this] { ++closings; });
        drive.wait(0.3);
        return dialog;
    }

    GameData* player = GameData::getInstance();
    TopBarLayer* bar = TopBarLayer::addTo(runningScene(), 200);
    int closings = 0;
};

TEST_F(SignInDialogTest, HammeringAnyButtonPaysOneDay) {
    // Quitting and touching the day's card claim just like the button: day 3 pays 100, and 200
    // with the video.
    for (const auto& [button, coins] :
         {std::pair{"mClaimBtn", 100}, {"mQuitBtn", 100}, {"signInSp3", 100}, {"mVideoBtn", 200}}) {
        open(3);
        hammer(drive, button);
        drive.untilGone("mSignInDialog");
        EXPECT_EQ(player->getGoldNum(), coins) << button;
        EXPECT_EQ(player->getCurSignInDay(), 4) << button;
        EXPECT_FALSE(player->getSignInState()) << button;
        EXPECT_EQ(closings, 1) << button;
    }
}

TEST_F(SignInDialogTest, AVideoThatEndsDuringAClaimPaysNothingMore) {
    SignInDialog* dialog = open(6);
    drive.tap("mVideoBtn");
    // The claim is made by a direct call while the video is still running. Its result arrives
    // later and must add nothing to the 200 of day 6.
    dialog->onQuitCallback();
    drive.untilGone("mSignInDialog");
    drive.wait(2);
    EXPECT_EQ(player->getGoldNum(), 200);
    // Day 6 is the last of the seven, so the count starts again at 0.
    EXPECT_EQ(player->getCurSignInDay(), 0);
}

TEST_F(SignInDialogTest, AFailedVideoLeavesTheDayOpenAndTheMusicOn) {
    player->PlayBackgroundMusic();
    open(0);
    drive.tap("mVideoBtn");
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(3);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_EQ(player->getGoldNum(), 0);

    drive.tap("mClaimBtn");
    drive.untilGone("mSignInDialog");
    EXPECT_EQ(player->getGoldNum(), 30);
}

TEST_F(SignInDialogTest, WithoutTheDaysCardItClosesAndPaysNothing) {
    SignInDialog* dialog = open(3);
    // With its card gone the day cannot be paid. Closing must then leave it at 3 and still due, so
    // that the coins are not lost.
    dialog->getChildByName("bg1")->removeChildByName("signInSp3");
    drive.tap("mQuitBtn");
    drive.untilGone("mSignInDialog");
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(player->getCurSignInDay(), 3);
    EXPECT_TRUE(player->getSignInState());
    EXPECT_EQ(closings, 1);
}

TEST_F(SignInDialogTest, AfterTheClaimItOnlyShowsTheDaysThatAreDone) {
    // Day 0 without a claim due means that the seventh has just been taken, so all seven are
    // ticked and not none.
    for (const auto& [day, ticks] : {std::pair{4, 4u}, {0, 7u}}) {
        open(day, false);
        // While a dialog is up, a second one is refused with a null pointer.
        EXPECT_EQ(SignInDialog::open(), nullptr);
        EXPECT_EQ(bar->getZOrder(), 1101);
        EXPECT_EQ(Finder::findAll("level7/mrqd_ic_2.png").size(), ticks);
        drive.expectNot("mClaimBtn");

        drive.tap("mQuitBtn");
        EXPECT_EQ(closings, 1);
        // The bar must return to the order that it had before the dialog opened.
        EXPECT_EQ(bar->getZOrder(), 200);
        EXPECT_EQ(player->getGoldNum(), 0);
    }
}

}  // namespace
