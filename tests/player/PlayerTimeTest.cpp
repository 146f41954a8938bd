#include "player/PlayerTime.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTen = 1773144000;  // noon of 10 March 2026, UTC

/// Taken at 1000 s into the device's start "b1", with the device's clock at noon of 10 March.
const PlayerTime kTaken{kTen + 500, {"b1", 1000.25}, kTen};

TEST(PlayerTimeTest, RealTimeMovesItOnAndTheClockOnlyAcrossARestart) {
    const struct {
        const char* name;
        Clock::BootTime now;
        std::int64_t device;
        std::int64_t time;
    } cases[] = {
        {"an hour passes", {"b1", 1000.25 + 3600}, kTen + 3600, kTen + 500 + 3600},
        {"a fraction is kept for later", {"b1", 1001}, kTen, kTen + 500},
        {"the date a day back", {"b1", 1010.25}, kTen - kDay, kTen + 510},
        {"three days forward", {"b1", 1020.25}, kTen + 3 * kDay, kTen + 520},
        {"2100", {"b1", 1030.25}, 4102444800, kTen + 530},
        {"an hour with the clock behind", {"b1", 1000.25 + 3600}, kTen - kDay + 3600, kTen + 500 + 3600},
        {"a restart, the clock a day on", {"b2", 30}, kTen + kDay, kTen + 500 + kDay},
        {"a restart, the clock back", {"b2", 30}, kTen - kDay, kTen + 500},
        {"a start clock behind the one taken", {"b1", 10}, kTen + 60, kTen + 560},
        {"no start known", {"", 0}, kTen + 90, kTen + 590},
    };
    for (const auto& test : cases) {
        const PlayerTime next = advancePlayerTime(kTaken, test.now, test.device);
        EXPECT_EQ(next.time, test.time) << test.name;
        EXPECT_EQ(next.device, test.device) << test.name;
    }
}

// After a restart the clock shows a time before the one taken, so it is behind; ten minutes later it is set right.
TEST(PlayerTimeTest, AClockBehindAtARestartCountsTheTimeAwayWhenSetRight) {
    constexpr std::int64_t kHour = 3600;
    const struct {
        const char* name;
        std::int64_t away, behind, setRight;
        std::int64_t gained;
    } cases[] = {
        {"fourteen hours away, a day behind", 14 * kHour, kDay, kDay, 14 * kHour + 600},
        {"a minute away, set back ten hours before", 60, 10 * kHour, 10 * kHour, 60 + 600},
        {"set forward less than it was behind", 14 * kHour, kDay, 5 * kHour, 600},
        {"a clock on time at the restart", 14 * kHour, 0, kDay, 14 * kHour + 600},
    };
    for (const auto& test : cases) {
        const std::int64_t atRestart = kTen + test.away - test.behind;
        const PlayerTime restarted = advancePlayerTime(kTaken, {"b2", 30}, atRestart);
        const PlayerTime set = advancePlayerTime(restarted, {"b2", 630}, atRestart + 600 + test.setRight);
        EXPECT_EQ(set.time - kTaken.time, test.gained) << test.name;
        // Once.
        const PlayerTime again = advancePlayerTime(set, {"b2", 640}, set.device + 10 + kDay);
        EXPECT_EQ(again.time, set.time + 10) << test.name;
    }
}

// The clock set a day forward and back in turn across restarts, each a minute after the last: beyond the minutes
// away, only the first step forward counts (the last minute away counts at the next step forward).
TEST(PlayerTimeTest, AClockSetBackGainsNothingByItsNextStepForward) {
    const struct {
        const char* name;
        std::int64_t sets[2];
        std::int64_t gained;
    } cases[] = {
        {"forward and back", {kDay, 0}, kDay + 9 * 60},
        {"back and forward", {-kDay, 0}, 10 * 60},
    };
    for (const auto& test : cases) {
        PlayerTime taken = kTaken;
        for (int restart = 1; restart <= 10; ++restart) {
            const std::int64_t device = kTen + restart * 60 + test.sets[(restart - 1) % 2];
            taken = advancePlayerTime(taken, {"b" + std::to_string(restart + 1), 0}, device);
        }
        EXPECT_EQ(taken.time - kTaken.time, test.gained) << test.name;
    }
    // Set back in the game, and right across a restart: the minute in the game and the minute away.
    const PlayerTime back = advancePlayerTime(kTaken, {"b1", 1060.25}, kTen + 60 - kDay);
    EXPECT_EQ(advancePlayerTime(back, {"b2", 0}, kTen + 120).time - kTaken.time, 120);
}

// A clock at 1 January 2000 is no clock: the time goes on by real time, and the clock set right later counts the time
// away from the last clock believed, once.
TEST(PlayerTimeTest, AClockBeforeTheGameWasBuiltIsNoClock) {
    constexpr std::int64_t k2000 = 946684800, kHour = 3600;
    const PlayerTime up = advancePlayerTime(kTaken, {"b2", 0}, k2000);
    EXPECT_EQ(up.time, kTaken.time);
    EXPECT_EQ(up.device, kTaken.device);
    const PlayerTime later = advancePlayerTime(up, {"b2", 120}, k2000 + 120);
    EXPECT_EQ(later.time, kTaken.time + 120);
    const PlayerTime set = advancePlayerTime(later, {"b2", 240}, kTen + 10 * kHour + 240);
    EXPECT_EQ(set.time, kTaken.time + 10 * kHour + 240) << "ten hours away";
    EXPECT_EQ(advancePlayerTime(set, {"b2", 250}, set.device + 10 + kDay).time, set.time + 10);
}

TEST(PlayerTimeTest, LooksEverySecondAddUpToTheRealTime) {
    PlayerTime taken = kTaken;
    for (int look = 1; look <= 100; ++look) taken = advancePlayerTime(taken, {"b1", 1000.25 + look * 0.7}, kTen);
    EXPECT_EQ(taken.time, kTen + 500 + 70);
}

TEST(PlayerTimeTest, OnlyAWholePlayerTimeIsRead) {
    const auto read = parsePlayerTime(formatPlayerTime(kTaken));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->time, kTaken.time);
    EXPECT_EQ(read->at.boot, "b1");
    EXPECT_EQ(read->at.seconds, 1000.25);
    EXPECT_EQ(read->device, kTen);
    const auto earlier = parsePlayerTime("b1 1000.25 5 6");
    ASSERT_TRUE(earlier) << "as an earlier version kept it";
    EXPECT_EQ(earlier->behind, 0);
    EXPECT_EQ(parsePlayerTime("b1 1000.25 5 6 7")->behind, 7);
    EXPECT_TRUE(parsePlayerTime("b1 1000.25 5 6 7")->cameUpBehind) << "a clock behind was one that came up behind";
    EXPECT_FALSE(parsePlayerTime("b1 1000.25 5 6 7 0")->cameUpBehind);
    for (const char* text : {"", "b1 1000 5", "b1 1000 5 6 7 8", "b1 1000 5 6 7 1 0", "b1 1000 -5 6",
                             "b1 1000 5 99999999999999999", "b1 inf 5 6", "b1 -1 5 6", "b1  1000 5 6"}) {
        EXPECT_FALSE(parsePlayerTime(text)) << text;
    }
}

}  // namespace
