/*
 * Follows rewarded videos and full-page ads from the request to the outcome, with game time moved
 * on by drive.wait(). A video's result passes through a number in GameData that is polled later,
 * so tests read or set getVideoCallbackNum() between the request and the outcome. Masks are judged
 * by tapping a button that fills the window beneath them. One fixture uses the normal ad library
 * and records the calls to Java, and the other adds a network that loads and reports on command.
 */
#include <gmock/gmock.h>

#include "app/Names.h"
#include "app/StringTable.h"
#include "gui/Modal.h"
#include "gui/MySprite.h"
#include "io/Audio.h"
#include "java/JavaVm.h"
#include "myad/FullAdsHandler.h"
#include "myad/FullTouchDialog.h"
#include "myad/JavaExports.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/RewardedVideo.h"
#include "myad/VideoAdsHandler.h"
#include "player/GameData.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdFlow : public GameTest {
protected:
    AdFlow() {
        java.record();
        Node* button = show(MySprite::createEmpty(winSize(), [this] { ++clicks; }));
        button->setPosition(winSize().center());
    }

    // Compares the count before and after a single tap, so clicks from earlier checks in the same
    // test do not matter.
    bool touchGetsThrough() {
        const int before = clicks;
        drive.tap(winSize().center());
        return clicks > before;
    }

    // Tells whether the request was accepted. Both callbacks write to `outcomes`, so a list
    // holding just "reward" also proves that the failure callback did not run.
    bool play(Actor* owner, const std::string& scenario = "COIN") {
        return playRewardedVideo(owner, {.scenario = scenario,
                                         .placement = "home;coin",
                                         .onReward = [this] { outcomes.push_back("reward"); },
                                         .onFailure = [this] { outcomes.push_back("failure"); }});
    }

    GameData& data = *GameData::getInstance();
    JavaVm& java = JavaVm::get();
    std::vector<std::string> outcomes;
    int clicks = 0;
};

TEST_F(AdFlow, VideoPaysOnceAtTheFirstPollBehindItsMask) {
    Audio::playMusic("cv/2000.mp3");
    ASSERT_TRUE(play(runningScene()));
    // No time has passed yet, so play() itself sends all five events, the claim included, while
    // the reward is still to come.
    EXPECT_THAT(java.takeCalls("track"),
                ElementsAre("trackAdRewardClick(home;coin)", "trackSingleEvent(Reward_Ads_Optin, Scenario, COIN)",
                            "trackSingleEvent(REWARDADS_SHOW, Scenario, COIN)",
                            "trackSingleEvent(Reward_Ads_Impression, Scenario, COIN)",
                            "trackSingleEvent(Reward_Ads_Claim, Scenario, COIN)"));
    EXPECT_FALSE(Audio::isMusicPlaying());
    // A second request is refused while the first is open, and its callbacks are dropped:
    // `outcomes` ends with one reward, not two.
    EXPECT_FALSE(play(runningScene()));
    EXPECT_FALSE(touchGetsThrough());
    EXPECT_THAT(outcomes, IsEmpty());

    drive.wait(2);
    EXPECT_THAT(outcomes, ElementsAre("reward"));
    EXPECT_EQ(data.getVideoCallbackNum(), GameData::kVideoPending);
    EXPECT_TRUE(Audio::isMusicPlaying());
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(AdFlow, FailedVideoPaysNothingAndAnEmptyScenarioSendsOnlyTheClick) {
    play(runningScene(), "");
    // Replaces whatever result play() has left, before any time passes, so the first poll finds a
    // failure.
    data.setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(2);
    EXPECT_THAT(outcomes, ElementsAre("failure"));
    EXPECT_THAT(java.takeCalls("track"), ElementsAre("trackAdRewardClick(home;coin)"));
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(AdFlow, OwnerThatClosesTakesItsMaskAlong) {
    Node* dialog = show(Node::create());
    play(dialog);
    // The owner goes before the first poll. Its mask goes with it, and neither callback runs
    // afterwards.
    dialog->removeFromParent();
    drive.wait(0.1);
    EXPECT_TRUE(touchGetsThrough());
    drive.wait(1);
    EXPECT_THAT(outcomes, IsEmpty());
}

TEST_F(AdFlow, GateReopensHoweverItsMaskLeaves) {
    struct Kind {
        std::function<bool(GameData&)> add;
        std::function<void(GameData&)> remove;
        const char* name;
    };
    for (const Kind& kind : {Kind{&GameData::addVideoMc, &GameData::removeVideoMc, "mVideoMcSp"},
                             Kind{&GameData::addLoginMc, &GameData::removeLoginMc, "mLoginMcSp"},
                             Kind{&GameData::addRequestMc, &GameData::removeRequestMc, "mRequestMcSp"}}) {
        // The four ways out are the matching remove call, a wait of 10.1 seconds, removal of the
        // mask node by name, and a change of scene.
        const std::function<void()> exits[] = {[&] { kind.remove(data); }, [&] { drive.wait(10.1); },
                                               [&] { removeFromScene(kind.name); },
                                               [&] { showScene(Scene::create()); }};
        for (const auto& leave : exits) {
            // From the second round on, this success also proves that the previous exit reopened
            // the gate. The second call must fail because the mask is still up.
            EXPECT_TRUE(kind.add(data)) << kind.name;
            EXPECT_FALSE(kind.add(data)) << kind.name;
            leave();
        }
        // Checks the last exit, which no further round covers. This mask stays up while the next
        // kind begins, so a gate must heed its own mask only.
        EXPECT_TRUE(kind.add(data)) << kind.name;
    }
}

/// An ad network that loads and reports only when the test says so.
class SlowAdFlow : public AdFlow {
protected:
    struct Network : MobileAdsLibrary {
        bool isRewardedAdLoaded() const override { return loaded; }
        void showRewardedAd(std::string_view, std::string_view) override { ++shown; }
        bool loaded = false;
        int shown = 0;
    };

    // Requests the video while `loaded` is still false, so each test begins in the waiting state.
    SlowAdFlow() { handler.showVideo(nullptr, nullptr, "S", "home;coin"); }

    void load() {
        // The flag is set before the report, so a handler that calls isRewardedAdLoaded() during
        // the report gets true.
        network.loaded = true;
        network.onRewardedAdLoaded();
    }
    // Takes the track calls out of the record, and back() needs at least one, so call this only
    // after a new event.
    std::string lastEvent() { return java.takeCalls("track").back(); }

    // Must stay declared before `handler`, which receives a reference to it on construction and is
    // destroyed first.
    Network network;
    VideoAdsHandler handler{network};
};

TEST_F(SlowAdFlow, VideoThatLoadsTooLateIsNotShown) {
    drive.wait(4.9);
    drive.expect(nodeName::kDialogProgress);
    // Brackets the time limit: the progress dialog is still there at 4.9 seconds and gone at 5.5.
    drive.wait(0.6);
    drive.expectNot(nodeName::kDialogProgress);
    drive.expect(getLocalString("not_Loaded"));
    EXPECT_EQ(data.getVideoCallbackNum(), GameData::kVideoFailed);
    EXPECT_EQ(lastEvent(), "trackSingleEvent(REWARDADS_TIMEOUT, Scenario, S)");
    load();
    EXPECT_EQ(network.shown, 0);
}

TEST_F(SlowAdFlow, VideoThatIsClosedEarlyStaysFailed) {
    load();
    drive.expectNot(nodeName::kDialogProgress);
    EXPECT_EQ(network.shown, 1);
    network.onRewardedCanceled();
    // The first result stands: a viewed report after the cancellation does not turn the failure
    // into a reward.
    network.onRewardedViewed();
    EXPECT_EQ(data.getVideoCallbackNum(), GameData::kVideoFailed);
    EXPECT_EQ(lastEvent(), "trackSingleEvent(REWARDADS_FAIL, Scenario, S)");
}

TEST_F(SlowAdFlow, ResultAfterACleanUpChangesNothing) {
    load();
    handler.cleanVideoCallbacks();
    network.onRewardedViewed();
    EXPECT_EQ(data.getVideoCallbackNum(), GameData::kVideoPending);
}

TEST_F(AdFlow, AdBreakEndsAThemeTrialAndShowsNothing) {
    data.setTryThemeNum(3, true);
    ASSERT_EQ(data.getCurTheme(), 3);
    java.takeCalls();
    // Starts at -1, so the 0 expected below proves both that the callback ran and that the trial
    // had ended before it did.
    int themeAfterwards = -1;
    data.setBannterAdsVisible(true);
    data.showInterstitialAd([&] { themeAfterwards = data.getCurTheme(); }, "gameover;game_over;");
    EXPECT_EQ(themeAfterwards, 0);
    EXPECT_THAT(java.takeCalls(), IsEmpty());
}

TEST_F(AdFlow, InterstitialContinuesOnceAfterItCloses) {
    // The ad counts as loaded, but showing it does nothing, so it stays open until the test
    // reports the closing itself.
    java.define(JavaClass::kAds).constant("isFullAdLoaded", true).ignore<std::string>("doShowFullAd");
    int continued = 0;
    FullAdsHandler::getInstance()->showFull([&] { ++continued; }, false, false, "game");
    drive.wait(1);
    EXPECT_EQ(continued, 0);
    java.callNative(Java_cn_tonvale_toolkit_AdmobLibrary_onInterstitialClosed);
    drive.wait(1);
    EXPECT_EQ(continued, 1);
    // The order counts: app-open ads are switched off before the ad is shown and back on, twice,
    // later.
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("isFullAdLoaded()", "trackEvent(AD_FULL_SHOW)", "setIsShowAppOpenAds(false)",
                            "doShowFullAd(game)", "setBannerVisible(false)", "setIsShowAppOpenAds(true)",
                            "trackEvent(AD_FULL_SHOW_END)", "setIsShowAppOpenAds(true)"));

    FullAdsHandler::getInstance()->showFull([&] { ++continued; }, true, false, "game");
    // Cleaning drops the waiting continuation, so the count stays at 1.
    FullAdsHandler::getInstance()->cleanFullCallbacks();
    drive.wait(1);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdFlow, TouchLayerBlocksAndTimesOutOnce) {
    int timeouts = 0;
    FullTouchDialog* layer = show(FullTouchDialog::create(), 1);
    layer->setTimeoutCallback([&] { ++timeouts; });
    drive.wait(4.9);
    EXPECT_EQ(timeouts, 0);
    // Brings the total to 6.9 seconds. One timeout by then shows that the timer does not repeat,
    // and the layer still blocks touches until removeListener().
    drive.wait(2);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(touchGetsThrough());
    layer->removeListener();
    EXPECT_TRUE(touchGetsThrough());
}

}  // namespace
