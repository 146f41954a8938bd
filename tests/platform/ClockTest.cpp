#include "core/Clock.h"

#include <gtest/gtest.h>

namespace {

// The system's clock, as the game runs it: this start of the machine has an id, and its clock moves on.
TEST(ClockTest, TheDevicesStartClockKnowsTheTimeBetweenTwoLooksOfOneStart) {
    const Clock::BootTime first = Clock::bootNow();
    ASSERT_FALSE(first.boot.empty());
    EXPECT_EQ(first.boot.size(), 36u) << first.boot;
    const Clock::BootTime second = Clock::bootNow();
    const std::optional<double> elapsed = Clock::realElapsed(first, second);
    ASSERT_TRUE(elapsed);
    EXPECT_GE(*elapsed, 0);
    EXPECT_FALSE(Clock::realElapsed(first, {"another start", second.seconds}));
}

TEST(ClockTest, AManualDateLeavesRealTimeAloneAndTimePassingMovesBoth) {
    Clock::setManual(1773144000);
    Clock::setManualBoot(500);
    const Clock::BootTime start = Clock::bootNow();
    EXPECT_EQ(start.seconds, 500);
    EXPECT_EQ(Clock::nowSeconds(), 1773144000) << "a start clock carried over leaves the date";

    Clock::setManual(1773144000 - 3 * 86400);
    EXPECT_EQ(Clock::realElapsed(start, Clock::bootNow()), 0.0);
    Clock::advance(3600);
    EXPECT_EQ(Clock::realElapsed(start, Clock::bootNow()), 3600.0);
    EXPECT_EQ(Clock::nowSeconds(), 1773144000 - 3 * 86400 + 3600);
}

}  // namespace
