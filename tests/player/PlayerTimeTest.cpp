/*
 * Checks how the player's time advances from one look to the next, and how it is written to and
 * read from text. Within one start of the device the elapsed real time counts, and after a restart
 * the device's clock does, provided it is believable. Most cases start from kTaken, which is 500
 * seconds ahead of kTen.
 */
#include "player/PlayerTime.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTen = 1773144000;  // noon of 10 March 2026, UTC
// Midnight UTC of 1 January 2000, a clock too early to be believed.
constexpr std::int64_t k2000 = 946684800;

/// Taken at 1000.25 s into the device's start "b1".
const PlayerTime kTaken{kTen + 500, {"b1", 1000.25}};

TEST(PlayerTimeTest, RealTimeMovesItOnWithinAStartAndTheClockStandsAtARestart) {
    // `now` is the start and its seconds, `device` the clock shown, `time` the expected result.
    // From 1000.25 to 1060.75 is 60.5 s, so 500 becomes 560 whatever the clock shows. Seconds that
    // run back within a start can't be measured from, and the clock is taken instead.
    const struct {
        const char* name;
        Clock::BootTime now;
        std::int64_t device;
        std::int64_t time;
    } cases[] = {
        {"an hour passes", {"b1", 1000.25 + 3600}, kTen + 3600, kTen + 500 + 3600},
        {"the clock set a day forward", {"b1", 1060.75}, kTen + kDay, kTen + 560},
        {"the clock set four years forward", {"b1", 1060.75}, kTen + 1461 * kDay, kTen + 560},
        {"the clock set back", {"b1", 1060.75}, kTen - kDay, kTen + 560},
        {"a restart, the clock back", {"b2", 5}, kTen - kDay, kTen - kDay},
        {"a restart, the clock forward", {"b2", 5}, kTen + kDay, kTen + kDay},
        {"a restart at 2000", {"b2", 5}, k2000, kTen + 500},
        {"real time running back", {"b1", 10}, kTen, kTen},
    };
    // Each case looks again ten seconds later with the clock unchanged. That adds 10, except after
    // the restart at 2000, where the time stands still until the clock can be believed.
    for (const auto& test : cases) {
        const PlayerTime next = advancePlayerTime(kTaken, test.now, test.device);
        EXPECT_EQ(next.time, test.time) << test.name;
        // The next look goes on from this one.
        EXPECT_EQ(advancePlayerTime(next, {test.now.boot, test.now.seconds + 10}, test.device).time - next.time,
                  test.now.boot == "b2" && test.device == k2000 ? 0 : 10)
            << test.name;
    }
    EXPECT_EQ(advancePlayerTime(std::nullopt, {"b1", 5}, kTen).time, kTen) << "a new save";
    // A clock before 2023 starts nothing: the first clock to believe does.
    const PlayerTime at2000 = advancePlayerTime(std::nullopt, {"b1", 5}, k2000);
    // Although 120 s passed in the same start, the result is kTen and not k2000 + 120: the
    // unbelievable clock left no base to count from.
    EXPECT_EQ(advancePlayerTime(at2000, {"b1", 125}, kTen).time, kTen);
}

TEST(PlayerTimeTest, LooksEverySecondAddUpToTheRealTime) {
    PlayerTime taken = kTaken;
    // Steps of 0.7 s would each add 0 if the fraction were dropped at every look. It has to carry
    // over for 100 looks to give 70.
    for (int look = 1; look <= 100; ++look) taken = advancePlayerTime(taken, {"b1", 1000.25 + look * 0.7}, kTen);
    EXPECT_EQ(taken.time, kTaken.time + 70);
}

TEST(PlayerTimeTest, OnlyAWholePlayerTimeIsRead) {
    const auto read = parsePlayerTime(formatPlayerTime(kTaken));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->time, kTaken.time);
    EXPECT_EQ(read->at.boot, "b1");
    EXPECT_DOUBLE_EQ(read->at.seconds, 1000.25);
    // As earlier versions kept it, with the device's clock and how far it was behind after the time.
    for (const char* text : {"b1 1000.25 5 6", "b1 1000.25 5 6 7", "b1 1000.25 5 6 7 0"}) {
        ASSERT_TRUE(parsePlayerTime(text)) << text;
        // The third field is the time, and up to three numbers after it are accepted without
        // changing it.
        EXPECT_EQ(parsePlayerTime(text)->time, 5) << text;
    }
    // Refused are too few fields, a seventh field, seconds that are no number, a negative time and
    // an empty start name.
    for (const char* text : {"", "b1", "b1 1000.25", "b1 1000.25 5 6 7 0 1", "b1 x 5", "b1 1000.25 -5", " 1000 5"}) {
        EXPECT_FALSE(parsePlayerTime(text)) << text;
    }
}

}  // namespace
