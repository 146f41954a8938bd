#include "player/SeenDays.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kDay = 86400, kHour = 3600;

/// Day 100 was granted at 20:00 of its local time, 1000 s into the device's start "b1".
const DayAnchor kGrant{{"b1", 1000}, 100 * kDay + 20 * kHour};

TEST(SeenDaysTest, RealTimeTellsTheNewDayWhateverTheClockShows) {
    const struct {
        const char* name;
        int granted;
        std::optional<DayAnchor> anchor;
        Clock::BootTime now;
        std::int64_t localNow;
        bool isNew;
        int grantedAfter;
    } cases[] = {
        {"later the same day", 100, kGrant, {"b1", 1000 + 2 * kHour}, 100 * kDay + 22 * kHour, false, 100},
        {"past midnight", 100, kGrant, {"b1", 1000 + 5 * kHour}, 101 * kDay + kHour, true, 101},
        {"days skipped", 100, kGrant, {"b1", 1000 + 3 * kDay}, 103 * kDay + 20 * kHour, true, 103},
        {"the clock set back three days", 100, kGrant, {"b1", 1010}, 97 * kDay, false, 100},
        {"and forward two", 100, kGrant, {"b1", 1020}, 99 * kDay, false, 100},
        {"the clock one day ahead", 100, kGrant, {"b1", 1030}, 101 * kDay + 20 * kHour, false, 100},
        {"the clock at 2030", 100, kGrant, {"b1", 1040}, 21915 * kDay, false, 100},
        {"the clock behind, a real day on", 100, kGrant, {"b1", 1000 + kDay}, 90 * kDay, true, 101},
        {"a new start, a later day", 100, kGrant, {"b2", 50}, 102 * kDay, true, 102},
        {"a new start, the same day", 100, kGrant, {"b2", 50}, 100 * kDay + 23 * kHour, false, 100},
        {"a new start, an earlier day", 100, kGrant, {"b2", 50}, 98 * kDay, false, 98},
        {"a save far ahead, no anchor", 47482, std::nullopt, {"b1", 50}, 100 * kDay, false, 100},
        {"nothing granted yet", kNoDaySeen, std::nullopt, {"b1", 50}, 100 * kDay, true, 100},
        {"a start clock before the anchor", 100, kGrant, {"b1", 10}, 101 * kDay, true, 101},
        {"no start known", 100, kGrant, {"", 5000}, 100 * kDay, false, 100},
    };
    for (const auto& test : cases) {
        const DayTurn turn = turnDay(test.granted, test.anchor, test.now, test.localNow);
        EXPECT_EQ(turn.isNew, test.isNew) << test.name;
        EXPECT_EQ(turn.granted, test.grantedAfter) << test.name;
        EXPECT_EQ(turn.believed, test.grantedAfter) << test.name;
    }
}

TEST(SeenDaysTest, TheAnchorStaysForTheStartAndRenewsAfterIt) {
    const DayTurn same = turnDay(100, kGrant, {"b1", 90000}, 21915 * kDay);
    EXPECT_EQ(formatDayAnchor(same.anchor), formatDayAnchor(kGrant));
    const DayTurn after = turnDay(100, kGrant, {"b2", 7}, 102 * kDay);
    EXPECT_EQ(formatDayAnchor(after.anchor), "b2 7.000 " + std::to_string(102 * kDay));
}

TEST(SeenDaysTest, OnlyAWholeAnchorIsRead) {
    const auto read = parseDayAnchor(formatDayAnchor(kGrant));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at.boot, "b1");
    EXPECT_EQ(read->at.seconds, 1000);
    EXPECT_EQ(read->local, kGrant.local);
    for (const std::string& text :
         {std::string(), std::string("b1"), std::string(" 1 2"), std::string("b1 1.5"), std::string("b1 1.5 12 x"),
          std::string("b1 x 12"), std::string("b1 nan 12"), "b1 1.5 " + std::string(200, '9')}) {
        EXPECT_FALSE(parseDayAnchor(text)) << text;
    }
}

}  // namespace
