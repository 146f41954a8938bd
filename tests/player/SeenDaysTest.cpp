#include "player/SeenDays.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kMinute = 60, kHour = 3600, kDay = 86400;
/// Midnight, UTC, of day 20000: the device "b1" started then, so that its honest clock is kMidnight + its seconds.
constexpr std::int64_t kMidnight = 20000 * kDay;
constexpr int kToday = 20000;

/// One look: the device's start and its start clock, how far the clock is set from the right time, the zone's offset;
/// and whether it brings a new day.
struct Look {
    std::int64_t real;
    std::int64_t set = 0;
    bool isNew = false;
    std::int64_t offset = 0;
    const char* boot = "b1";
};

struct Story {
    const char* name;
    std::vector<Look> looks;
    int granted = kToday - 1;
};

/// Each look goes through the save's text, as a launch of the game would find it. The story's save has had the day
/// `granted`, as an earlier version kept it.
void expectStory(const Story& story) {
    DaysGranted days = daysFromEarlier(story.granted, "");
    int firstDay = kNoDaySeen;
    for (std::size_t index = 0; index < story.looks.size(); ++index) {
        const Look& look = story.looks[index];
        const DayLook day{{look.boot, static_cast<double>(look.real)}, kMidnight + look.real + look.set, look.offset};
        DayTurn turn = turnDay(days, firstDay, day);
        EXPECT_EQ(turn.isNew, look.isNew) << story.name << ", look " << index + 1;
        firstDay = turn.firstDay;
        const std::optional<DaysGranted> read = parseDaysGranted(formatDaysGranted(turn.days));
        ASSERT_TRUE(read) << story.name << ", look " << index + 1 << ": " << formatDaysGranted(turn.days);
        days = *read;
    }
}

/// Looks at 00:05, 12:00 and 23:30 of each day from the start's midnight on.
std::vector<Look> threeLooksADay(int days) {
    std::vector<Look> looks;
    for (int day = 0; day < days; ++day) {
        for (const std::int64_t time : {5 * kMinute, 12 * kHour, 23 * kHour + 30 * kMinute}) {
            looks.push_back({day * kDay + time, 0, time == 5 * kMinute});
        }
    }
    return looks;
}

TEST(SeenDaysTest, AnHonestClockTurnsTheDayAtLocalMidnight) {
    expectStory({"three days", threeLooksADay(3)});
    // The offset moves local midnight; the clock goes on.
    expectStory({"east by thirteen hours",
                 {{10 * kHour, 0, true},
                  {10 * kHour + 30 * kMinute, 0, false, 13 * kHour},
                  {11 * kHour + 30 * kMinute, 0, true, 13 * kHour},
                  {30 * kHour, 0, false, 13 * kHour},
                  {35 * kHour + 30 * kMinute, 0, true, 13 * kHour}}});
    // Back at a day already had: it comes once.
    expectStory({"west by thirteen hours",
                 {{14 * kHour, 0, true, 13 * kHour},
                  {15 * kHour, 0, false},
                  {24 * kHour + 5 * kMinute, 0, false},
                  {48 * kHour + 5 * kMinute, 0, true}},
                 kToday});
}

TEST(SeenDaysTest, AClockSetBackOrForthGivesNoDayEarlyAndHoldsNoneBack) {
    const std::vector<Story> stories = {
        // The start's first step of a day sets the clock right: its days come a day early, each once.
        {"a day forward, and back after a day",
         {{5 * kMinute, 0, true},
          {10 * kHour, kDay},
          {20 * kHour, kDay},
          {20 * kHour + 10 * kMinute, kDay},
          {24 * kHour + 5 * kMinute, kDay, true},
          {24 * kHour + 10 * kMinute},
          {48 * kHour + 5 * kMinute},
          {72 * kHour + 5 * kMinute, 0, true}}},
        {"to 2030 and back",
         {{5 * kMinute, 0, true},
          {10 * kHour, 2000 * kDay},
          {10 * kHour + 5 * kMinute},
          {23 * kHour},
          {24 * kHour + 5 * kMinute, 0, true}}},
        {"three days back and forth",
         {{5 * kMinute, 0, true},
          {10 * kHour, -3 * kDay},
          {10 * kHour + 5 * kMinute},
          {11 * kHour, -2 * kDay},
          {12 * kHour, kDay},
          {24 * kHour + 5 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true}}},
        // A date a day a day, but the one that the save had before.
        {"three days back, and left there",
         {{5 * kMinute, 0, true},
          {10 * kHour, -3 * kDay},
          {24 * kHour + 5 * kMinute, -3 * kDay, true},
          {48 * kHour + 5 * kMinute, -3 * kDay},
          {72 * kHour + 5 * kMinute, -3 * kDay},
          {96 * kHour + 5 * kMinute, -3 * kDay, true}}},
        // The day early was its date: the next comes at midnight.
        {"ten minutes forward at 23:50, and right again",
         {{5 * kMinute, 0, true},
          {23 * kHour + 50 * kMinute, 10 * kMinute, true},
          {23 * kHour + 55 * kMinute},
          {24 * kHour + 5 * kMinute},
          {43 * kHour + 55 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true},
          {63 * kHour + 55 * kMinute}}},
        {"a day forward, and kept there",
         {{5 * kMinute, 0, true},
          {kHour, kDay},
          {21 * kHour, kDay},
          {24 * kHour + 5 * kMinute, kDay, true},
          {41 * kHour, kDay},
          {48 * kHour + 5 * kMinute, kDay, true}}},
        // Stepped again after the start's clock was set right: a date in 20 hours at most.
        {"set right, then a day forward each hour",
         {{5 * kMinute, 0, true},
          {kHour, 10 * kMinute},
          {2 * kHour, kDay},
          {3 * kHour, 2 * kDay},
          {20 * kHour, 3 * kDay},
          {20 * kHour + 10 * kMinute, 3 * kDay, true},
          {21 * kHour, 4 * kDay}}},
        {"a few minutes is no step",
         {{5 * kMinute, 0, true},
          {23 * kHour + 57 * kMinute, 4 * kMinute, true},
          {24 * kHour + 5 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true}}},
    };
    for (const Story& story : stories) expectStory(story);
}

TEST(SeenDaysTest, ACorrectedClockGivesTheRealDay) {
    const std::vector<Story> stories = {
        // The grant of the start before, at 00:05, lies long past.
        {"a day behind, played yesterday",
         {{0, -23 * kHour - 55 * kMinute, true, 0, "b0"},
          {8 * kHour, -kDay},
          {8 * kHour + 10 * kMinute, 0, true},
          {23 * kHour},
          {24 * kHour + 5 * kMinute, 0, true}},
         kToday - 2},
        {"eight hours slow",
         {{0, -3 * kHour, true, 0, "b0"},
          {10 * kHour, -8 * kHour, true},
          {10 * kHour + 10 * kMinute},
          {24 * kHour + 5 * kMinute, 0, true}},
         kToday - 2},
        {"eight hours slow, on a new save",
         {{10 * kHour, -8 * kHour, true}, {10 * kHour + 10 * kMinute}, {24 * kHour + 5 * kMinute, 0, true}}},
        {"a day behind, last played days ago",
         {{8 * kHour, -kDay, true},
          {8 * kHour + 10 * kMinute},
          {23 * kHour},
          {24 * kHour + 5 * kMinute, 0, true},
          {48 * kHour + 5 * kMinute, 0, true}},
         kToday - 3},
        {"eight hours fast in the morning",
         {{8 * kHour, 8 * kHour, true},
          {8 * kHour + 10 * kMinute},
          {16 * kHour + 5 * kMinute},
          {24 * kHour + 5 * kMinute, 0, true}}},
        {"eight hours fast in the evening",
         {{20 * kHour, 8 * kHour, true},
          {20 * kHour + 10 * kMinute},
          {24 * kHour + 5 * kMinute, 0, true},
          {48 * kHour + 5 * kMinute, 0, true}}},
        // The grant at 23:57 stood for the date never had on the clock set right.
        {"five minutes fast at 23:57",
         {{23 * kHour + 57 * kMinute, 5 * kMinute + 30, true},
          {24 * kHour + 5 * kMinute, 0, true},
          {24 * kHour + 10 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true}}},
    };
    for (const Story& story : stories) expectStory(story);
}

TEST(SeenDaysTest, ARestartTrustsTheClock) {
    const std::vector<Story> stories = {
        {"a later day", {{kHour, 0, true}, {kHour, kDay, true, 0, "b2"}}},
        {"a day far ahead in the save", {{kHour}, {24 * kHour + 5 * kMinute, 0, true}}, kToday + 5000},
        {"set back and forth after it",
         {{kHour, 0, true},
          {kHour, 0, false, 0, "b2"},
          {2 * kHour, -2 * kDay, false, 0, "b2"},
          {3 * kHour, 0, false, 0, "b2"},
          {24 * kHour + 5 * kMinute, 0, true, 0, "b2"}}},
        // Three days forward is no setting right, and a day forward is: its date comes at once.
        {"the date set forward after a start that had its day",
         {{kHour},
          {2 * kHour, 3 * kDay},
          {3 * kHour, kDay, true},
          {24 * kHour + 5 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true}},
         kToday},
        {"back to a date missed", {{kHour, 0, true}, {kHour, -2 * kDay, true, 0, "b2"}}, kToday - 3},
        {"back to a date missed, five weeks ago",
         {{kHour, 0, true}, {kHour, -35 * kDay, false, 0, "b2"}, {kHour, 0, false, 0, "b3"}},
         kToday - 40},
        {"back to a date before the save began", {{kHour, 0, true}, {kHour, -2 * kDay, false, 0, "b2"}}},
        {"no start known", {{kHour, 0, true, 0, ""}, {2 * kHour, 0, false, 0, ""}, {3 * kHour, kDay, true, 0, ""}}},
    };
    for (const Story& story : stories) expectStory(story);
}

TEST(SeenDaysTest, AClockBeforeTheGameWasBuiltIsNoLook) {
    const DaysGranted had = daysFromEarlier(kToday, "");
    const DayTurn turn = turnDay(had, kToday, {{"b1", 10}, 946684800});
    EXPECT_FALSE(turn.isNew);
    EXPECT_EQ(formatDaysGranted(turn.days), formatDaysGranted(had)) << "nothing of it is kept";
    // So the first look that is believable is the start's reference, and the day turns at its midnights.
    expectStory({"a new device at 2000",
                 {{0, -(kMidnight - 946684800)}, {2 * kMinute, 0, true}, {24 * kHour + 5 * kMinute, 0, true}}});
}

TEST(SeenDaysTest, EachDateComesOnceWhereverTheZone) {
    // Kiritimati is 14 hours ahead of UTC, Pago Pago 11 behind: flying west over the date line lives two dates again.
    constexpr std::int64_t kEast = 14 * kHour, kWest = -11 * kHour;
    expectStory({"west over the date line",
                 {{11 * kHour, 0, true, kEast},
                  {17 * kHour, 0, false, kWest},
                  {35 * kHour + 5 * kMinute, 0, false, kWest},
                  {59 * kHour + 5 * kMinute, 0, true, kWest},
                  {83 * kHour + 5 * kMinute, 0, true, kWest}},
                 kToday});
    expectStory({"east over the date line",
                 {{11 * kHour + 5 * kMinute, 0, true, kWest},
                  {17 * kHour, 0, true, kEast},
                  {34 * kHour + 5 * kMinute, 0, true, kEast}}});
    expectStory({"the zone toggled over the date line",
                 {{11 * kHour, 0, true, kEast},
                  {11 * kHour + kMinute, 0, true, kWest},
                  {11 * kHour + 2 * kMinute, 0, false, kEast},
                  {11 * kHour + 3 * kMinute, 0, false, kWest, "b2"},
                  {11 * kHour + 4 * kMinute, 0, false, kEast, "b3"}}});
}

TEST(SeenDaysTest, OnlyAWholeTextIsRead) {
    DaysGranted kept = daysFromEarlier(kToday, "");
    kept.add(kToday - 10);
    kept.add(kToday - 9);
    kept.add(kToday + 1);
    kept.at = {"b1", 1000.5};
    kept.clock = kMidnight;
    kept.markAt = 900.25;
    kept.markDay = kToday;
    kept.markOnReference = kept.markIsGrant = kept.setRight = true;
    const auto read = parseDaysGranted(formatDaysGranted(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(formatDaysGranted(*read), formatDaysGranted(kept));
    EXPECT_EQ(read->runs, (std::vector<std::pair<int, int>>{{kToday - 10, kToday - 9}, {kToday, kToday + 1}}));
    EXPECT_TRUE(read->has(kToday + 1) && !read->has(kToday - 8));
    EXPECT_EQ(read->markAt, 900.25);
    for (const std::string& text :
         {std::string(), std::string("b1"), std::string("b1 1000 1 0 -1 0 0 0"), std::string("b1 1000 1 2 -1 0 0 0 0"),
          std::string("b1 1000 1 0 -1 0 0 0 0 5-4"), std::string("b1 1000 1 0 -1 0 0 0 0 4-6 6-8"),
          std::string("b1 1000 1 0 -1 0 0 0 0 4"), std::string("b1 1000 1 0 -1 0 0 0 0 x-4"),
          "b1 1000 1 0 -1 0 0 0 0 1-" + std::string(3000, '9')}) {
        EXPECT_FALSE(parseDaysGranted(text)) << text;
    }
}

TEST(SeenDaysTest, AnEarlierRecordCarriesOver) {
    // The earlier version's day granted, and its record of a grant at 5000 s into the start "b1".
    const DaysGranted days =
        daysFromEarlier(kToday, fmt::format("b1 1000.500 {} 5000 {} {} 3", kMidnight, kToday, kToday - 1));
    EXPECT_TRUE(days.has(kToday) && !days.has(kToday - 1));
    EXPECT_EQ(days.at.boot, "b1");
    EXPECT_EQ(days.markAt, 5000);
    // The same start goes on: the next midnight turns the day, a clock set back to the day had brings nothing.
    expectStory({"carried over", {{12 * kHour, -kDay}, {24 * kHour + 5 * kMinute, 0, true}}, kToday});
    EXPECT_FALSE(daysFromEarlier(kNoDaySeen, "b1 1000.500 1 2 3 4 1").has(kNoDaySeen));
    EXPECT_FALSE(daysFromEarlier(kToday, "damaged").markAt);
}

}  // namespace
