#include "NetworkTest.h"
#include "app/Names.h"
#include "core/Clock.h"

namespace {

using TimeTest = GameTest;

void askTime() {
    player().onHttpRequest();
    finishTransfers();
}

TEST(OfflineDayTest, TheDayChangesOnceForEachRun) {
    const TemporaryFolder save;
    playSession(save, [](Driver&) {
        askTime();
        EXPECT_EQ(player().getCurDay(), 68);
        EXPECT_FALSE(player().getSignInState()) << "no earlier day is known";
        EXPECT_FALSE(player().getIsSignIn()) << "before the first game";
        player().setIsFirstGame(false);
        player().setCurDayFullNum(3);
        player().setShowPromoDialogNum(2);
        Driver::setDate("2026-03-11");
        askTime();
        EXPECT_EQ(player().getCurDay(), 68);
    });
    playSession(save, [](Driver&) {
        askTime();
        EXPECT_EQ(player().getCurDayFullNum(), 3) << "still the same day";
    });
    playSession(save, [](Driver&) {
        sleepDays(1);
        Driver::setDate("2026-03-11");
        askTime();
        EXPECT_EQ(player().getCurDay(), 69);
        EXPECT_EQ(player().getFirebaseDay(), 2);
        EXPECT_EQ(player().getCurDayFullNum() + player().getShowPromoDialogNum(), 0);
        EXPECT_TRUE(player().getSignInState());
        EXPECT_TRUE(player().getIsSignIn());
    });
}

TEST(OfflineDayTest, NewYearsDayIsADayLikeAnyOther) {
    const TemporaryFolder save;
    for (const char* date : {"2026-12-31", "2027-01-01", "2027-01-02"}) {
        playSession(save, [date](Driver&) {
            sleepDays(1);
            Driver::setDate(date);
            askTime();
            EXPECT_EQ(player().getSignInState(), date != std::string_view("2026-12-31")) << date;
            player().setSignInState(false);
        });
    }
}

TEST(OfflineDayTest, AClockSetBackAndForthEarnsNoSignIns) {
    const TemporaryFolder save;
    // Real days pass only where `sleep` says so; the date is the clock as the player set it. The day is the clock's
    // date: one left a day behind shows a day already had, and opens the next when its date comes.
    const struct {
        int sleep;
        const char* date;
        int day;
        bool signIn;
    } runs[] = {{0, "2026-03-10", 68, false}, {1, "2026-03-11", 69, true},  {0, "2026-03-10", 69, false},
                {0, "2026-03-11", 69, false}, {1, "2026-03-12", 70, true},  {0, "2025-12-31", 70, false},
                {0, "2026-03-09", 70, false}, {0, "2026-03-11", 70, false}, {0, "2026-03-12", 70, false},
                {0, "2026-03-09", 70, false}, {0, "2026-03-11", 70, false}, {1, "2026-03-13", 71, true},
                {1, "2026-03-13", 71, false}, {1, "2026-03-14", 72, true}};
    for (const auto& run : runs) {
        playSession(save, [run](Driver&) {
            sleepDays(run.sleep);
            Driver::setDate(run.date);
            askTime();
            EXPECT_EQ(player().getCurDay(), run.day) << run.date;
            EXPECT_EQ(player().getSignInState(), run.signIn) << run.date;
            player().setSignInState(false);
        });
    }
}

/// One run of the game: the real days passed since the last, the device's date, the time service's reply ("t", or the
/// clock's own time when empty) and whether a sign-in opens. Each run claims what opened.
struct DayRun {
    int sleep;
    const char* date;
    const char* reply;
    bool signIn;
};

/// `lastDaySeen`, when given, is stored before the first run with the day of 1 January, as an earlier version of the
/// game left them.
void playDays(std::initializer_list<DayRun> runs, int lastDaySeen = 0) {
    const TemporaryFolder save;
    playSession(save, [&](Driver&) {
        // Up a while: a date set in the device's first ten minutes would be its clock set right.
        Clock::advance(11 * 60);
        if (lastDaySeen != 0) {
            Store::setInt("mLastDaySeen", lastDaySeen);
            Store::setInt("mCurDay", 0);
        }
    });
    for (const DayRun& run : runs) {
        playSession(save, [&](Driver&) {
            sleepDays(run.sleep);
            Driver::setDate(run.date);
            if (*run.reply) {
                Http::serveLocally(Addresses::get().timeService, [&] {
                    return Http::LocalReply{200, fmt::format(R"({{"data":{{"t":"{}"}}}})", run.reply)};
                });
            }
            askTime();
            EXPECT_EQ(player().getSignInState(), run.signIn) << run.date << " " << run.reply;
            player().setSignInState(false);
        });
    }
}

// Real time goes on from 10 March; the clock or the service shows a day far ahead once, and toggling between days
// back and today follows. No sign-in is lost and none comes early.
TEST(OfflineDayTest, ADayOnceSeenFarAheadHoldsNothingBack) {
    playDays({{0, "2026-03-10", "", false},
              {0, "2026-03-10", "4102444800000", false},
              {0, "2026-03-10", "", false},
              {1, "2026-03-11", "", true},
              {1, "2026-03-12", "", true},
              {1, "2026-03-13", "", true}});
    playDays({{0, "2026-03-10", "", false},
              {0, "2030-01-01", "", false},
              {0, "2026-03-10", "", false},
              {1, "2026-03-11", "", true},
              {1, "2026-03-12", "", true}});
    playDays({{0, "2026-03-10", "", false},
              {0, "2026-03-13", "", false},
              {0, "2026-03-08", "", false},
              {0, "2026-03-10", "", false},
              {0, "2026-03-08", "", false},
              {0, "2026-03-10", "", false},
              {1, "2026-03-11", "", true},
              {0, "2026-03-13", "", false},
              {1, "2026-03-12", "", true}});
}

// A save that the earlier game left with a day far ahead (2100) holds no other day back.
TEST(OfflineDayTest, ASaveHoldingADayFarAheadHoldsNoDayBack) {
    playDays({{0, "2026-03-10", "", true}, {1, "2026-03-11", "", true}, {1, "2026-03-12", "", true}}, 47482);
}

// Each real day the clock is also set to New Year's Day of 2030 and back: one sign-in a real day, none lost.
TEST(OfflineDayTest, TogglingTheDateStillSignsInOnceARealDay) {
    playDays({{0, "2026-03-10", "", false},
              {0, "2030-01-01", "", false},
              {0, "2026-03-10", "", false},
              {1, "2026-03-11", "", true},
              {0, "2030-01-01", "", false},
              {0, "2026-03-11", "", false},
              {1, "2026-03-12", "", true},
              {0, "2030-01-01", "", false},
              {0, "2026-03-12", "", false},
              {1, "2026-03-13", "", true},
              {0, "2030-01-01", "", false}});
}

TEST_F(TimeTest, ARealServiceGivesTheOffsetAndTheLocalDay) {
    Journal requests;
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
            requests.add(request.target);
            response.set_content(R"({"data":{"t":"1700000000999"}})", "application/json");
        });
    });
    Addresses::get().timeService = server.url();
    JavaVm::get().define(JavaClass::kFunctions).constant("getGmtTimeZone", 8 * 3600);
    Clock::setManual(1699999990);
    askTime();
    EXPECT_THAT(requests.take(), ElementsAre("/rest/api3.do?api=mtop.common.getTimestamp"));
    EXPECT_TRUE(player().getHttpComplete());
    EXPECT_EQ(Store::getInt("mJetLag"), 10);
    EXPECT_EQ(Store::getInt("mCurDay"), 318);
}

TEST_F(TimeTest, SecondsOutgrow32Bits) {
    Driver::setDate("2040-02-01");
    askTime();
    EXPECT_EQ(player().getCurDay(), 31);
    EXPECT_EQ(player().getJetLag(), 0);
}

TEST_F(TimeTest, ABadReplyIsAFailureThatChangesNothing) {
    Journal posts;
    posts.follow({notice::kSetSongUnlock});
    askTime();
    posts.take();
    const auto before = wholeSave();
    const Http::LocalReply replies[] = {
        {500, R"({"data":{"t":"1700000000000"}})"},
        {200, ""},
        {200, R"({"data":[]})"},
        {200, R"({"data":{"t":1700000000000}})"},
        {200, R"({"data":{"t":""}})"},
        {200, R"({"data":{"t":"17 o'clock"}})"},
        // Only 13 digits of milliseconds tell a time.
        {200, R"({"data":{"t":"17731440000000000000000000"}})"},
        {200, R"({"data":{"t":"177314400000"}})"},
        {200, R"({"data":{"t":"0177314400000"}})"},
        {200, R"({"data":{"t":"1773144"}})"},
    };
    for (const Http::LocalReply& reply : replies) {
        Http::serveLocally(Addresses::get().timeService, [&] { return reply; });
        askTime();
        EXPECT_FALSE(player().getHttpComplete()) << reply.body;
        EXPECT_THAT(posts.take(), ElementsAre("setSongUnlock"));
    }
    EXPECT_EQ(wholeSave(), before);
}

TEST_F(TimeTest, SongsFallIntoThreeOpeningTimes) {
    Store::setInt("mOpenTime", 1);
    Store::setInt("mOpenTime19", 19);
    Store::setInt("mOpenTime23", 23);
    for (const auto& [song, time] : {std::pair{2085, 1}, {2086, 19}, {2090, 19}, {2091, 23}, {2095, 23}, {2096, 1}}) {
        EXPECT_EQ(player().getOpenTime(song), time) << song;
    }
}

}  // namespace
