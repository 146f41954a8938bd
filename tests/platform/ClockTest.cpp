#include "core/Clock.h"

#include <fstream>

#include <gtest/gtest.h>

#include "Process.h"

namespace {

constexpr char kSystemBootId[] = "/proc/sys/kernel/random/boot_id";

// The system's clock, as the game runs it. Where this start of the machine has an id, two looks of it know the time
// between them; where the machine keeps none, as some containers do, no look knows any, and the clock is all there is.
TEST(ClockTest, TheDevicesStartClockKnowsTheTimeBetweenTwoLooksOfOneStart) {
    const Clock::BootTime first = Clock::bootNow();
    const Clock::BootTime second = Clock::bootNow();
    if (Clock::readBootId(kSystemBootId).empty()) {
        EXPECT_EQ(first.boot, "");
        EXPECT_FALSE(Clock::realElapsed(first, second));
        return;
    }
    EXPECT_EQ(first.boot.size(), 36u) << first.boot;
    const std::optional<double> elapsed = Clock::realElapsed(first, second);
    ASSERT_TRUE(elapsed);
    EXPECT_GE(*elapsed, 0);
    EXPECT_FALSE(Clock::realElapsed(first, {"another start", second.seconds}));
}

TEST(ClockTest, OnlyAnIdOfAStartTellsStartsApart) {
    const TemporaryFolder folder;
    const std::pair<std::string, std::string> files[] = {
        {"8b1f0f5e-2c44-4a4e-9d1c-0d7e4c1f2a33\n", "8b1f0f5e-2c44-4a4e-9d1c-0d7e4c1f2a33"},
        {"", ""},
        {"two words\n", ""},
        {std::string(65, 'a'), ""},
    };
    for (const auto& [text, id] : files) {
        const std::string path = folder.path() + "boot_id";
        std::ofstream(path) << text;
        EXPECT_EQ(Clock::readBootId(path), id) << text;
    }
    EXPECT_EQ(Clock::readBootId(folder.path() + "missing"), "");
    // With no id, even one start's two looks are strangers.
    EXPECT_FALSE(Clock::realElapsed({"", 1}, {"", 2}));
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

    // Off for a night: the date moves on, real time starts again, and the start is another.
    Clock::rebootManual(8 * 3600);
    EXPECT_EQ(Clock::nowSeconds(), 1773144000 - 3 * 86400 + 9 * 3600);
    EXPECT_EQ(Clock::bootNow().seconds, 0);
    EXPECT_FALSE(Clock::realElapsed(start, Clock::bootNow()));
    const int next = Clock::manualStart();
    Clock::setManualBoot(20, next);
    EXPECT_EQ(Clock::nowSeconds(), 1773144000 - 3 * 86400 + 9 * 3600) << "a start carried over leaves the date";
    EXPECT_EQ(Clock::realElapsed(Clock::BootTime{Clock::bootNow().boot, 0}, Clock::bootNow()), 20.0);
}

}  // namespace
