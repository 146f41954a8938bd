#include "player/SeenDays.h"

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

/// Each look goes through the save's text, as a launch of the game would find it.
void expectStory(const Story& story) {
    int granted = story.granted;
    std::optional<DayRecord> record;
    for (std::size_t index = 0; index < story.looks.size(); ++index) {
        const Look& look = story.looks[index];
        const DayLook day{{look.boot, static_cast<double>(look.real)}, kMidnight + look.real + look.set, look.offset};
        const DayTurn turn = turnDay(granted, record, day);
        EXPECT_EQ(turn.isNew, look.isNew) << story.name << ", look " << index + 1;
        granted = turn.granted;
        // No record is kept without a start's id.
        record = parseDayRecord(formatDayRecord(turn.record));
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
        {"a day forward gives its day 20 hours after the last",
         {{5 * kMinute, 0, true},
          {10 * kHour, kDay},
          {20 * kHour, kDay},
          {20 * kHour + 10 * kMinute, kDay, true},
          {24 * kHour + 5 * kMinute, kDay},
          {24 * kHour + 10 * kMinute},
          {48 * kHour + 5 * kMinute, 0, true}}},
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
          {24 * kHour + 5 * kMinute, 0, true}}},
        {"three days back, and left there",
         {{5 * kMinute, 0, true},
          {10 * kHour, -3 * kDay},
          {24 * kHour + 5 * kMinute, -3 * kDay, true},
          {48 * kHour + 5 * kMinute, -3 * kDay, true}}},
        // The day early stood for the next: one day in each 20 hours.
        {"ten minutes forward at 23:50, and right again",
         {{5 * kMinute, 0, true},
          {23 * kHour + 50 * kMinute, 10 * kMinute, true},
          {23 * kHour + 55 * kMinute},
          {24 * kHour + 5 * kMinute},
          {43 * kHour + 45 * kMinute},
          {43 * kHour + 55 * kMinute, 0, true},
          {48 * kHour + 5 * kMinute},
          {63 * kHour + 55 * kMinute, 0, true}}},
        {"a day forward, and kept there",
         {{5 * kMinute, 0, true},
          {kHour, kDay},
          {21 * kHour, kDay, true},
          {24 * kHour + 5 * kMinute, kDay},
          {40 * kHour, kDay},
          {41 * kHour, kDay, true},
          {48 * kHour + 5 * kMinute, kDay}}},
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
        // With no start before it to know of, the start's clock stays the reference.
        {"eight hours slow, on a new save",
         {{10 * kHour, -8 * kHour, true},
          {10 * kHour + 10 * kMinute},
          {24 * kHour + 5 * kMinute},
          {32 * kHour + 5 * kMinute, 0, true}}},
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
        {"five minutes fast at 23:57",
         {{23 * kHour + 57 * kMinute, 5 * kMinute + 30, true},
          {24 * kHour + 5 * kMinute},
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
        {"the date set forward after a start that had its day",
         {{kHour}, {2 * kHour, 3 * kDay}, {3 * kHour, kDay}, {24 * kHour + 5 * kMinute, 0, true}},
         kToday},
        {"no start known", {{kHour, 0, true, 0, ""}, {2 * kHour, 0, false, 0, ""}, {3 * kHour, kDay, true, 0, ""}}},
    };
    for (const Story& story : stories) expectStory(story);
}

TEST(SeenDaysTest, OnlyAWholeRecordIsRead) {
    const DayRecord kept{{"b1", 1000.5}, kMidnight, 5000, kToday, kToday - 1, true, false, true};
    const auto read = parseDayRecord(formatDayRecord(kept));
    ASSERT_TRUE(read);
    EXPECT_EQ(formatDayRecord(*read), formatDayRecord(kept));
    EXPECT_EQ(read->markedAt, 5000);
    EXPECT_EQ(read->unsteppedDay, kToday);
    EXPECT_TRUE(read->trusted && !read->hadOnly && read->afterStart);
    EXPECT_FALSE(parseDayRecord(formatDayRecord({{"b1", 1000.5}, kMidnight}))->markedAt);
    for (const std::string& text :
         {std::string(), std::string("b1"), std::string("b1 1.5 12"), std::string("b1 1000 1 2 3 4 5 6"),
          std::string("b1 1000 1 2000 3 4 16"), std::string("b1 1000 1 x 3 4 1"),
          std::string("b1 1000 1 2000 9999999999 4 1"), "b1 1000 1 " + std::string(200, '9') + " 3 4 1",
          // An earlier version's anchor.
          std::string("b1 1000.000 1728003600")}) {
        EXPECT_FALSE(parseDayRecord(text)) << text;
    }
}

}  // namespace
