/*
 * Checks the bridge between the game and Java: result types, argument order, text encoding, lists,
 * failures, local references and calls from Java into the game. Most tests call the game's own
 * wrappers, and then compare the result or the calls recorded on the Java side. Cases the wrappers
 * do not cover go through Jni directly, often to a probe class made for them.
 */
#include <thread>

#include "JvmTest.h"
#include "app/DeviceManager.h"
#include "io/Store.h"
#include "myad/CSocialShareDelegate.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "player/GameData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Mixes characters of one, two, three and four bytes in UTF-8, so a conversion that handles just
// the shorter ones is noticed.
constexpr char kText[] = "é Песня 歌 🎵";
constexpr char kDownloader[] = "cn/tonvale/platform/Downloader";

FunctionLibrary& functions() {
    return *FunctionLibrary::getInstance();
}

TEST_F(JvmTest, EachResultTypeComesBack) {
    EXPECT_TRUE(functions().isGDPRCountry());
    // Five hours behind GMT, in seconds: -5 * 3600. A negative value also checks the sign.
    EXPECT_EQ(functions().getGmtTimeZone(), -18000);
    EXPECT_EQ(functions().getChannel(), kText);
    EXPECT_EQ(functions().getVersionName(), "") << "a null string";
    EXPECT_EQ(MobileAdsLibrary::getInstance()->getBannerHeight(), 50.5f);
    EXPECT_EQ(DeviceManager::getInstance()->getTotalMemory(), 4096) << "the low half of a long";
    // 2 to the power 40 is 1099511627776, too large for 32 bits, and 0.5 + 0.25 adds the fraction.
    // A long, float or double passed in the wrong width would spoil the sum.
    EXPECT_EQ(Jni::call<double>(kProbe, "sum", std::int64_t{1} << 40, 0.5f, 0.25), 1099511627776.75);
}

TEST_F(JvmTest, ArgumentsArriveInOrder) {
    analytics().trackMultiEvent("COIN_GAIN", "a;b", kText);
    functions().doSendEmail(3, "topic");
    EXPECT_TRUE(functions().doCopyPictureToPhoto("path", "name", true));
    CSocialShareDelegate::getInstance()->socialShare({"1", "2", "3", "link", SocialShareInfo::kFacebook});
    // The Facebook call takes the fields in another order than the struct: second, link, third,
    // first.
    EXPECT_THAT(takeCalls(), ElementsAre("trackMultiEvent(COIN_GAIN, a;b, é Песня 歌 🎵)", "doSendEmail(3, topic)",
                                         "copyToPhoto(path, name, true)", "facebookShare(2, link, 3, 1)"));
}

TEST_F(JvmTest, JavaSeesTheSameCharacters) {
    // The explicit length of 3 keeps the text after the zero byte. Invalid input gives one U+FFFD
    // per byte, as for a character cut short. The same goes for C0 80, JNI's own form of a zero,
    // and for ED A0 80, a surrogate encoded by itself. The note is a single code point, 1f3b5,
    // though Java stores it as two units.
    const std::pair<std::string_view, const char*> cases[] = {
        {"é歌🎵", "e9 6b4c 1f3b5"},
        {{"a\0b", 3}, "61 0 62"},
        {"", ""},
        {"\xff!", "fffd 21"},
        {"\xe6\xad", "fffd fffd"},
        {"\xc0\x80", "fffd fffd"},
        {"\xed\xa0\x80", "fffd fffd fffd"},
    };
    for (const auto& [text, codePoints] : cases)
        EXPECT_EQ(Jni::call<std::string>(kProbe, "codePoints", text), codePoints);
    // The other direction: surrogates without a partner in a Java string also arrive as U+FFFD.
    EXPECT_EQ(Jni::call<std::string>(kProbe, "loneSurrogates"), "\uFFFD!\uFFFD");
}

TEST_F(JvmTest, HeaderListCrossesBothWays) {
    const Jni::TextList headers = functions().getCDNParamList();
    ASSERT_EQ(headers.size(), 100u);
    EXPECT_EQ(headers.front(), "X-0: ü");
    EXPECT_EQ(headers.back(), "X-99: ü");
    // Asks the Java downloader for the headers, which must match the list the game received
    // itself.
    EXPECT_EQ(Jni::call<Jni::TextList>(kDownloader, "askForHeaders"), headers);
    EXPECT_THAT(Jni::call<Jni::TextList>(kProbe, "nullList"), IsEmpty());
}

TEST_F(JvmTest, MissingOrThrowingMethodsGiveTheDefault) {
    // A failed call gives the default of its type, such as an empty string or false. tryCall
    // returns nullopt instead, so a caller can tell failure from a real default.
    EXPECT_EQ(functions().getSongList(), "");
    EXPECT_FALSE(functions().useRemoteSongList());
    EXPECT_EQ(functions().getCurrentCountry(), "") << "it throws";
    EXPECT_EQ(Jni::tryCall<int>(JavaClass::kFunctions, "getChannel"), std::nullopt) << "another signature";
    EXPECT_FALSE(Jni::tryRun("no/such/Class", "run"));
    // A Java exception left pending would make most later JNI calls invalid, so the bridge has to
    // clear it.
    EXPECT_FALSE(Jni::env()->ExceptionCheck());
    // A JNI environment belongs to one thread, and this new thread has none attached. The call
    // must return the default there, and the main thread must still work afterwards.
    std::thread([] { EXPECT_THAT(functions().getCDNParamList(), IsEmpty()) << "a thread without Java"; }).join();
    EXPECT_TRUE(functions().isGDPRCountry());
}

// Native code that Java did not call has no return to Java that would free its local references.
// If a call left any behind, they would pile up over the 500 rounds.
TEST_F(JvmTest, CallsLeaveNoLocalReferences) {
    // The checker warns of a frame that outgrows its capacity.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(Jni::call<std::string>(kProbe, "codePoints", "a"), "61");
}

TEST_F(JvmTest, ExportedCallbacksReachTheGame) {
    GameData* data = GameData::getInstance();
    // A known starting sum, so that the credit of 12 from Java must give 42.
    data->setGoldNum(30);
    Jni::call(JavaClass::kFunctions, "credit", 12);
    EXPECT_EQ(data->getGoldNum(), 42);

    Store::setInt("ab_test", 1);
    EXPECT_EQ(Jni::call<std::string>(JavaClass::kThinkingAnalytics, "getAbTestVersion"), "09_song_2");

    std::string error;
    CSocialShareDelegate::getInstance()->shareErrorCallback = [&](const std::string& text) { error = text; };
    Jni::call(JavaClass::kShare, "onShareError", kText);
    EXPECT_EQ(error, kText);

    // Drops the calls recorded so far, so the match below sees just this one event.
    takeCalls();
    // The event starts in Java, passes through the game and arrives at Java's tracking method with
    // its text unchanged.
    Jni::call(kDownloader, "trackMultiEvent", "done", "name", kText);
    EXPECT_THAT(takeCalls(), ElementsAre("trackMultiEvent(done, name, é Песня 歌 🎵)"));
}

TEST_F(JvmTest, CallsNestThroughACallback) {
    bool closed = false;
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->fullAdClosedCallback = [&] { closed = true; };
    // Java reports the ad as closed while this call is being handled, so the callback has run
    // before the next line without any waiting. App open ads are switched off before the ad and on
    // again after it.
    ads->doShowFullAd("game");
    EXPECT_TRUE(closed);
    EXPECT_THAT(takeCalls(), ElementsAre("setIsShowAppOpenAds(false)", "doShowFullAd(game)", "setBannerVisible(false)",
                                         "setIsShowAppOpenAds(true)"));
}

}  // namespace
