/*
 * Plays the full-screen video offer through to each result that its callbacks can report. The
 * fixture records the Java calls, puts a touch counter under the dialog and collects the callbacks
 * as words, and each test opens a dialog and moves time on with the driver. The loaded-ad answer
 * must be defined before the countdown ends, since it decides between an immediate dismissal and
 * an ad that waits for a report.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Shots.h"
#include "app/Names.h"
#include "gui/Kit.h"
#include "gui/Scenery.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"
#include "myad/VideoFullAdsDialog.h"
#include "myad/VideoFullAdsHandler.h"
#include "player/GameData.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class VideoFullOffer : public GameTest {
protected:
    VideoFullOffer() {
        java.record();
        addSky(runningScene());
        put(runningScene(), MySprite::createEmpty(winSize(), [this] { ++floorTouches; }), winSize().center());
    }

    VideoFullAdsDialog* open(VIDEO_FULL_ADS_TYPE type) {
        VideoFullAdsDialog* dialog = show(VideoFullAdsDialog::create(type, 120, "game;gameover"), 100);
        // A null sender gets a word of its own, so a test that expects "confirm" also proves that
        // the callback was given an object.
        dialog->setConfirmCallback([this](Ref* sender) { outcomes.push_back(sender ? "confirm" : "confirm null"); });
        dialog->setDismissCallback([this](Ref* sender) { outcomes.push_back(sender ? "dismiss" : "dismiss null"); });
        return dialog;
    }

    /// A network with a rewarded interstitial that stays on screen until the test reports on it.
    void loadAnAd() {
        // The show call is swallowed without a reply, so nothing more happens until the test calls
        // one of the native exports or time runs out.
        java.define(JavaClass::kAds).constant("isVideoFullAdLoaded", true).ignore<std::string>("showVideoFullAds");
    }

    /// The dialog is freed at the end of the frame that removes it.
    static bool isUp(const WeakPtr<VideoFullAdsDialog>& dialog) { return dialog && dialog->getParent(); }

    JavaVm& java = JavaVm::get();
    GameData& data = *GameData::getInstance();
    std::vector<std::string> outcomes;
    int floorTouches = 0;
};

TEST_F(VideoFullOffer, CountdownWithoutAnAdEndsInADismiss) {
    const WeakPtr<VideoFullAdsDialog> dialog = open(kVideoFullPlain);
    EXPECT_EQ(dialog->getCountDownTime(), 5);
    drive.expect(Text::fill(getLocalString("countdown"), 5));
    // At 1.5 seconds one tick has passed and the next is half a second away, so 4 is read clear of
    // either change.
    drive.wait(1.5);
    drive.expect(Text::fill(getLocalString("countdown"), 4));
    saveShot(drive, "videofull-plain");
    drive.tap(winSize().at(0.5f, 0.9f));
    EXPECT_EQ(floorTouches, 0);

    // The touch layer appears before the callback runs: the outcomes are still empty here and hold
    // the dismissal 0.2 seconds later.
    drive.until(nodeName::kVideoFullDialogLayer, 4);
    EXPECT_THAT(outcomes, IsEmpty());
    drive.wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("dismiss"));
    EXPECT_FALSE(isUp(dialog));
    drive.expectNot(nodeName::kVideoFullDialogLayer);
    EXPECT_THAT(java.takeCalls("track"), ElementsAre("trackEvent(AD_VIDEO_SHOW_CANCEL)"));
    EXPECT_FALSE(data.getIsWatchRIVideo());
    // With the dialog and its layer gone the floor gets this touch, which shows that nothing
    // invisible still covers the scene.
    drive.tap(winSize().center());
    EXPECT_EQ(floorTouches, 1);
}

TEST_F(VideoFullOffer, WatchedAdConfirmsOnceAndShortensTheNextCount) {
    loadAnAd();
    const WeakPtr<VideoFullAdsDialog> dialog = open(kVideoFullGift);
    drive.wait(0.5);
    saveShot(drive, "videofull-gift");
    drive.until(nodeName::kVideoFullDialogLayer, 5);
    java.callNative(Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdViewed);
    // The second report comes after the offer is settled and must add neither a dismissal nor a
    // cancel event.
    java.callNative(Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdCanceled);
    drive.wait(0.2);
    EXPECT_THAT(outcomes, ElementsAre("confirm"));
    EXPECT_FALSE(isUp(dialog));
    EXPECT_TRUE(data.getIsWatchRIVideo());
    const auto calls = java.takeCalls();
    std::vector<std::string> adCalls;
    // Unrelated calls would break the exact list below. The match is case-sensitive, so
    // isVideoFullAdLoaded is dropped too.
    std::ranges::copy_if(calls, std::back_inserter(adCalls), [](const std::string& call) {
        return call.find("VIDEO") != std::string::npos || call.starts_with("showVideoFullAds");
    });
    EXPECT_THAT(adCalls, ElementsAre("trackEvent(AD_VIDEO_FULL_SHOW)", "showVideoFullAds(game;gameover)",
                                     "trackEvent(AD_VIDEO_SHOW_END)"));

    EXPECT_EQ(open(kVideoFullGift)->getCountDownTime(), 3);
    drive.expect(Text::fill(getLocalString("ri_ab3"), 3));
}

TEST_F(VideoFullOffer, AdThatNeverReportsIsCancelledByItsTouchLayer) {
    loadAnAd();
    const WeakPtr<VideoFullAdsDialog> dialog = open(kVideoFullPlain);
    drive.wait(5.1);
    drive.expect(nodeName::kVideoFullDialogLayer);
    // The layer went up at about 5 seconds, so by 10.4 its own limit has passed and it has
    // dismissed the offer.
    drive.wait(5.3);
    EXPECT_THAT(outcomes, ElementsAre("dismiss"));
    EXPECT_FALSE(isUp(dialog));
    drive.expectNot(nodeName::kVideoFullDialogLayer);
    java.callNative(Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdViewed);
    drive.wait(0.5);
    EXPECT_THAT(outcomes, ElementsAre("dismiss"));
    EXPECT_FALSE(data.getIsWatchRIVideo());
}

TEST_F(VideoFullOffer, DeclineButtonDismissesWithoutAnAd) {
    for (const VIDEO_FULL_ADS_TYPE type : {kVideoFullPlain, kVideoFullGift}) {
        const WeakPtr<VideoFullAdsDialog> dialog = open(type);
        drive.wait(1);
        drive.tap("decline");
        EXPECT_FALSE(isUp(dialog));
    }
    // Longer than the full count of 5, so a countdown that outlived its declined dialog would show
    // up as a third outcome or an ad query.
    drive.wait(6);
    EXPECT_THAT(outcomes, ElementsAre("dismiss", "dismiss"));
    EXPECT_THAT(java.takeCalls("isVideoFullAdLoaded"), IsEmpty());
    drive.expectNot(nodeName::kVideoFullDialogLayer);
}

}  // namespace
