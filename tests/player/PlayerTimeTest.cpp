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
    for (const char* text : {"", "b1 1000 5", "b1 1000 5 6 7 8", "b1 1000 -5 6", "b1 1000 5 99999999999999999",
                             "b1 inf 5 6", "b1 -1 5 6", "b1  1000 5 6"}) {
        EXPECT_FALSE(parsePlayerTime(text)) << text;
    }
}

}  // namespace
