#include "player/SeenDays.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
/// Midnight, UTC, of day 20000, when the device "b1" started: its honest clock is kMidnight + its seconds.
constexpr std::int64_t kMidnight = 20000 * kDay;
constexpr int kToday = 20000;

/// One look: the device's start clock, how far its clock is set from the right time; and whether it brings a new day.
struct Look {
    double real;
    std::int64_t set = 0;
    bool isNew = false;
    const char* boot = "b1";
};

/// Each look moves the watch and asks for a new day, both through the save's text, as a launch of the game does.
void expectLooks(const char* name, const std::vector<Look>& looks) {
    std::optional<ClockWatch> watch;
    DaysGranted days;
    days.add({kToday - 1, kToday - 1}, kToday);
    for (std::size_t index = 0; index < looks.size(); ++index) {
        const Look& look = looks[index];
        const DayLook day{{look.boot, look.real}, kMidnight + static_cast<std::int64_t>(look.real) + look.set, 0};
        watch = parseClockWatch(formatClockWatch(watchClock(watch, day)));
        ASSERT_TRUE(watch) << name;
        EXPECT_EQ(grantDay(days, *watch, day), look.isNew) << name << ", look " << index + 1;
        days = parseDaysGranted(formatDaysGranted(days)).value();
    }
}

// Point 3: the watch tells a correction from a jump, and a jump holds each feature's next date back.
TEST(SeenDaysTest, RealTimeTellsAJumpFromACorrection) {
    expectLooks("an hour of drift in steps",
                {{kHour, 0, true}, {2 * kHour, -50 * kMinute}, {3 * kHour, -100 * kMinute}, {kDay + kHour, 0, true}});
    expectLooks(
        "set right at boot, then jumped",
        {{60, -kDay}, {300, 0, true}, {400, kDay}, {500, 0}, {20 * kHour + 299, kDay}, {20 * kHour + 300, kDay, true}});
    expectLooks("a second step at boot is a jump", {{60, 0, true}, {120, kDay, true}, {180, 2 * kDay}});
    expectLooks("a step after ten minutes is a jump", {{60, 0, true}, {601, kDay}, {20 * kHour + 60, kDay, true}});
    // The start's first look granted nothing, so the wait counts from it.
    expectLooks("a jump before any grant of the start",
                {{12 * kHour, -kDay}, {13 * kHour, 0}, {32 * kHour - 1, -kDay}, {32 * kHour, 0, true}});
    // A grant after the jump ends its hold; the clock stands as it was set.
    expectLooks("believed after the jump",
                {{kHour, 0, true}, {2 * kHour, kDay}, {21 * kHour, kDay, true}, {kDay + kHour, kDay, true}});
    // A restart of the device believes its first look, and its jumps hold nothing of the start before.
    expectLooks("restarts", {{kHour, 0, true}, {2 * kHour, kDay}, {60, kDay, true, "b2"}, {120, 2 * kDay, true, "b3"}});
}

// Point 2: any number of runs keeps the dates nearest today.
TEST(SeenDaysTest, TheDatesNearestTodayAreKept) {
    DaysGranted days;
    for (int run = 0; run < 100; ++run) days.add({kToday + 30000 + 2 * run, kToday + 30000 + 2 * run}, kToday + 30000);
    days.add({kToday, kToday}, kToday);
    EXPECT_TRUE(days.has(kToday));
    EXPECT_EQ(days.runs.size(), 100u);
    EXPECT_FALSE(days.has(kToday + 30198)) << "the farthest run goes";
    days.add({kToday - 3, kToday - 1}, kToday);
    EXPECT_EQ(days.runs.front(), std::pair(kToday - 3, kToday)) << "touching runs join";
}

TEST(SeenDaysTest, OnlyAWholeTextIsRead) {
    DaysGranted kept;
    kept.add({kToday - 10, kToday - 9}, kToday);
    kept.add({kToday, kToday + 1}, kToday);
    kept.grantedAt = {"b1", 1000.5};
    const auto read = parseDaysGranted(formatDaysGranted(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(formatDaysGranted(*read), formatDaysGranted(kept));
    EXPECT_EQ(read->runs, kept.runs);
    // An earlier version's record: its runs carry over, its numbers before them are no grant of this version.
    const auto earlier =
        parseDaysGranted(fmt::format("b1 1000.500 {} 1 -1.000 {} 1 0 {} 19990-19995", kMidnight, kToday, kToday));
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->runs, (std::vector<std::pair<int, int>>{{19990, 19995}}));
    EXPECT_TRUE(earlier->grantedAt.boot.empty());
    for (const std::string& text :
         {std::string(), std::string("b1"), std::string("b1 1000 5-4"), std::string("b1 1000 4-6 6-8"),
          std::string("b1 1000 4"), std::string("b1 1000 x-4"), std::string("b1 1000 1 2 3 4-5"),
          std::string("b1 1000  4-5"), "b1 1000 1-" + std::string(3000, '9')}) {
        EXPECT_FALSE(parseDaysGranted(text)) << text;
    }
    const ClockWatch watch{{"b1", 10.5}, kMidnight, 2.25, true, 7.5};
    EXPECT_EQ(formatClockWatch(parseClockWatch(formatClockWatch(watch)).value()), formatClockWatch(watch));
    for (const char* text : {"", "b1 10 20 2 1", "b1 10 20 2 2 -1", "b1 10 20 2 1 -1 3"}) {
        EXPECT_FALSE(parseClockWatch(text)) << text;
    }
}

}  // namespace
