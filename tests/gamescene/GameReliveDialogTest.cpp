/*
 * Shows the offer to revive and plays it through with taps and waiting time. Two callbacks count
 * acceptances and refusals, and the tests check that an offer ends in one of them once, or in
 * neither when it is taken back. The share of the song played is checked apart, without a dialog.
 */
#include "gamescene/GameReliveDialog.h"

#include "io/Audio.h"
#include "player/GameData.h"
#include "support/GameTest.h"
#include "support/Hammer.h"

namespace {

class GameReliveDialogTest : public GameTest {
protected:
    GameReliveDialogTest() {
        offer->setCompleteScore(100);
        offer->setConfirmCallback([this] { ++revives; });
        offer->setDismissCallback([this] { ++declines; });
        show(offer.get());
    }

    // This reference keeps the dialog alive after it has left the stage, so the tests can still
    // call it and ask whether it is shown.
    RefPtr<GameReliveDialog> offer = GameReliveDialog::create(kReliveByVideo, false, false);
    int revives = 0;
    int declines = 0;
};

TEST_F(GameReliveDialogTest, CountsDownToALastChanceThatWaits) {
    drive.wait(0.5);
    // This early tap must not count: the countdown goes on below, and the refusals at the end are
    // still one.
    drive.tap(drive.expect("noBtn")->getPosition());
    // Having started at 0.5 seconds, each check falls in the middle of a digit's second.
    for (int digit = 5; digit >= 1; --digit) {
        drive.expect("RI_ANI/daojishi_" + std::to_string(digit) + ".png");
        drive.wait(1);
    }
    EXPECT_EQ(Audio::getPlayCount("mp3/daojishi1.mp3"), 4);
    EXPECT_EQ(Audio::getPlayCount("mp3/daojishi5.mp3"), 1);

    drive.wait(10);
    drive.expect("topPNG1 > 99%");
    hammer(drive, "noBtn");
    offer->onCancelClick();
    EXPECT_EQ(declines, 1);
    EXPECT_EQ(revives, 0);
    EXPECT_FALSE(offer->isOnStage());
}

TEST_F(GameReliveDialogTest, RevivesOnceAndForFree) {
    GameData::getInstance()->setGoldNum(120);
    drive.wait(1);
    hammer(drive, "videoBtn");
    EXPECT_EQ(revives, 1);
    EXPECT_EQ(declines, 0);
    EXPECT_EQ(GameData::getInstance()->getGoldNum(), 120);
    EXPECT_EQ(GameData::getInstance()->getReliveGoldNum(), 1);
    EXPECT_FALSE(offer->isOnStage());
}

TEST_F(GameReliveDialogTest, AnOfferThatWasTakenBackCannotBeAccepted) {
    drive.wait(2.5);
    drive.tap("noBtn");
    offer->onRemove();
    drive.tap("videoBtn");
    offer->onCancelClick();
    drive.wait(0.2);
    // Neither counter ever goes down, so a sum of zero rules out both outcomes.
    EXPECT_EQ(revives + declines, 0);
    EXPECT_FALSE(offer->isOnStage());
}

TEST_F(GameReliveDialogTest, TakingItBackStopsTheCountdown) {
    // The removal at 4.9 seconds and the check at 5.2 lie on either side of the countdown's end.
    drive.wait(4.9);
    offer->onRemove();
    drive.wait(0.3);
    EXPECT_EQ(Audio::getPlayCount("mp3/tanchuang.mp3"), 0);
}

TEST(PercentPlayed, StartsAgainOnTheSecondLap) {
    EXPECT_EQ(GameReliveDialog::percentPlayed(2, 3), 66);
    EXPECT_EQ(GameReliveDialog::percentPlayed(200, 200), 100);
    // 250 of 200 is 50 into the second lap, hence 25; exactly 200 still counts as a full 100.
    // Fractions are cut off, and a total of zero gives 0.
    EXPECT_EQ(GameReliveDialog::percentPlayed(250, 200), 25);
    EXPECT_EQ(GameReliveDialog::percentPlayed(5, 0), 0);
}

}  // namespace
