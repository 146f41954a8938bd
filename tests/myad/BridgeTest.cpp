/*
 * Checks the calls between the game and its Java part in both directions. Exported functions are
 * run through java.callNative(), and outgoing calls are read from the record that the fixture
 * starts. The two directions meet in shared state: GameData, Store and the callback slots of
 * MobileAdsLibrary. takeCalls() empties the record, so a comparison covers the calls made since
 * the last take.
 */
#include <gmock/gmock.h>

#include "app/Names.h"
#include "app/StringTable.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "myad/CSocialShareDelegate.h"
#include "myad/FunctionLibrary.h"
#include "myad/JavaExports.h"
#include "myad/MobileAdsLibrary.h"
#include "myad/ThinkingAnalyticsLibrary.h"
#include "player/GameData.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bridge : public GameTest {
protected:
    Bridge() { java.record(); }

    GameData& data = *GameData::getInstance();
    JavaVm& java = JavaVm::get();
    FunctionLibrary& functions = *FunctionLibrary::getInstance();
    MobileAdsLibrary& ads = *MobileAdsLibrary::getInstance();
};

TEST_F(Bridge, AbBucketIsDrawnOnceAndKept) {
    const auto version = [&] {
        return java.callNative(Java_cn_tonvale_toolkit_ThinkingAnalyticsLibrary_getAbTestVersion);
    };
    const std::string first = version();
    EXPECT_THAT(Store::getInt("ab_test", -1), testing::AnyOf(0, 1, 2));
    // A fresh draw on each call would hardly give the same text twenty times running, so this
    // shows that the stored bucket is used.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(version(), first);

    // A stored number beyond the three buckets, such as 5, gets the text of bucket 2.
    for (const auto& [bucket, text] :
         {std::pair{0, "09_song_1"}, {1, "09_song_2"}, {2, "09_song_3"}, {5, "09_song_3"}}) {
        Store::setInt("ab_test", bucket);
        EXPECT_EQ(version(), text);
    }
    // The draws sit on both sides of each limit, and higher draws give lower buckets: 99 gives 2,
    // 100 and 199 give 1, 200 gives 0.
    for (const auto& [draw, bucket] : {std::pair{99, 2}, {100, 1}, {199, 1}, {200, 0}}) {
        EXPECT_EQ(ThinkingAnalyticsLibrary::bucketOfDraw(draw), bucket);
    }
}

TEST_F(Bridge, VibrationFollowsItsSwitch) {
    functions.setEnableShake(false);
    functions.doShake(5);
    EXPECT_FALSE(Store::getBool("EnableShake", true));
    functions.setEnableShake(true);
    functions.doShake(10);
    // doShake(5) is missing because the switch was off, and changing the switch calls nothing in
    // Java.
    EXPECT_THAT(java.takeCalls(), ElementsAre("doShake(10)"));
}

TEST_F(Bridge, CreditsAreClampedWithoutOverflow) {
    int posts = 0;
    show(Node::create())->observe(notice::kGoldUp, [&] { ++posts; });
    struct Credit {
        int amount, coins, diamonds;
    };
    // Both balances start at 30: adding 20 gives 50, and adding -50 would give -20 and is raised
    // to 0. Adding INT32_MAX would overflow 32 bits, so gold stops at 999999 and diamonds at
    // INT32_MAX.
    for (const auto& [amount, coins, diamonds] :
         {Credit{20, 50, 50}, {-50, 0, 0}, {INT32_MAX, 999999, INT32_MAX}, {INT32_MIN, 0, 0}}) {
        data.setGoldNum(30);
        data.setDiamondNum(30);
        java.callNative(Java_cn_tonvale_toolkit_FunctionLibrary_addGoldNum, amount);
        java.callNative(Java_cn_tonvale_toolkit_FunctionLibrary_addDiamondNum, amount);
        EXPECT_EQ(data.getGoldNum(), coins) << amount;
        EXPECT_EQ(data.getDiamondNum(), diamonds) << amount;
    }
    // Four rounds give four posts, so a round posts once even when the amount is clamped.
    EXPECT_EQ(posts, 4);
}

TEST_F(Bridge, ContentRequestsCarryTheJavaPartsHeaders) {
    std::vector<Jni::TextList> headers;
    Http::serveLocally(Addresses::get().contentServer, [&](const std::string& path, const HttpRequest& request) {
        EXPECT_EQ(path, "checkList/en/checkList.html");
        headers.push_back(request.headers);
        return Http::LocalReply();
    });
    // The lines are out of alphabetical order on purpose: sorting them on the way would fail the
    // comparison.
    const Jni::TextList lines = {"C: 3", "A: 1", "B: 2"};
    java.define(JavaClass::kFunctions).constant("getCDNParamList", lines);
    functions.getResFromCDN("checkList/en/checkList.html", 1024, nullptr);
    // With the Java method gone the request is still sent, just without headers.
    java.define(JavaClass::kFunctions).remove("getCDNParamList");
    functions.getResFromCDN("checkList/en/checkList.html", 1024, nullptr);
    drive.step();
    EXPECT_THAT(headers, ElementsAre(lines, IsEmpty()));
}

TEST_F(Bridge, DownloaderIsToldOfTheCurrentDownload) {
    const auto current = [&] { return java.callNative(Java_cn_tonvale_platform_Downloader_getCurrentDownload); };
    EXPECT_THAT(current(), ElementsAre("", "false"));
    data.setIsInGameOverLayerDownloadSong(true);
    EXPECT_THAT(current(), ElementsAre("", "true"));
}

TEST_F(Bridge, EachAdReportRunsItsOwnSlotOnce) {
    // A pair's place in this table is the number its slot notes when it runs.
    const std::pair<Callback<>*, void (*)(JNIEnv*, jclass)> reports[] = {
        {&ads.fullAdClosedCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onInterstitialClosed},
        {&ads.rewardedAdLoadedCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdLoadedFinish},
        {&ads.rewardedViewedCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdViewed},
        {&ads.rewardedCanceledCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdCanceled},
        {&ads.videoFullAdViewedCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdViewed},
        {&ads.videoFullAdCanceledCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdCanceled},
        {&ads.appOpenAdsCompletedCallback, Java_cn_tonvale_toolkit_AdmobLibrary_onAppOpenAdsCompleted},
    };
    std::vector<int> ran;
    const auto fillAll = [&] {
        // The init-capture gives each callback its own number, where capturing `i` by reference
        // would share one variable that is gone after the loop.
        for (int i = 0; const auto& report : reports) *report.first = [&ran, index = i++] { ran.push_back(index); };
    };
    const auto reportAllTwice = [&] {
        // Reporting twice shows that a slot empties itself when it runs, as a slot left filled
        // would note its number twice.
        for (const auto& report : reports) {
            java.callNative(report.second);
            java.callNative(report.second);
        }
        // Hands over the noted numbers and leaves `ran` empty for the next round.
        return std::exchange(ran, {});
    };
    fillAll();
    EXPECT_THAT(reportAllTwice(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    fillAll();
    ads.cleanRewardedCallbacks();
    // Cleaning empties slots 0 to 3 and also 6, the app-open one. Only the two for full-page
    // videos stay, and reports to empty slots do nothing.
    EXPECT_THAT(reportAllTwice(), ElementsAre(4, 5));
}

TEST_F(Bridge, ShareOrdersItsTextsByPlatformAndNeedsANetwork) {
    const auto share = [&](int platform) {
        // The four texts differ, so the expected calls show where each one lands: Twitter gets no
        // "1", and the system share gets no link.
        CSocialShareDelegate::getInstance()->socialShare({"1", "2", "3", "link", platform});
        return java.takeCalls();
    };
    EXPECT_THAT(share(1), ElementsAre("getNetType()", "facebookShare(2, link, 3, 1)"));
    EXPECT_THAT(share(2), ElementsAre("getNetType()", "twitterShare(2, link, 3)"));
    EXPECT_THAT(share(3), ElementsAre("getNetType()", "systemShare(2, 3, 1)"));
    // An unknown platform still asks for the network but shares nothing.
    EXPECT_THAT(share(4), ElementsAre("getNetType()"));

    // Without an answer about the network, the share stops at an alert.
    java.define(JavaClass::kShare).remove("getNetType");
    EXPECT_THAT(share(1), ElementsAre("alert(" + getLocalString("code1") + ")"));
}

}  // namespace
