/*
 * Checks the two ways a size for the audio buffer is chosen, without a sound device or a real
 * clock. One test feeds a BufferNeed the times at which buffers were mixed and asks what size it
 * then wants; the other asks for an opening size from counts of runnable threads and the load
 * average. Both are tables of cases, and the sizes in them are 512, 1024 and 2048 frames.
 */
#include "io/BufferNeed.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Of 512 frames.
constexpr double kBuffer = 1000.0 * 512 / 44100;
constexpr double kLargeBuffer = 2 * kBuffer;

struct Case {
    std::string what;
    int frames;
    /// How long after the one before the buffer `index` is mixed, in milliseconds.
    std::function<double(long index)> interval;
    long buffers;
    int needed;
};

/// A busy machine keeps the mixer from its core for `late` milliseconds every `every` buffers, and the server then
/// asks for the buffers that it missed at once.
std::function<double(long)> heldBack(double late, long every, double buffer = kBuffer) {
    // The two short waits make up for the long one, so the average pace stays that of the device:
    // with 12 ms and a buffer of 11.6 ms the waits are 23.6, 5.6 and 5.6 ms, together three
    // buffers.
    return [=](long index) {
        if (index % every == 0) return buffer + late;
        return index % every <= 2 ? buffer - late / 2 : buffer;
    };
}

// Lateness can't be counted from a fixed timetable: the slow card loses only 0.00116 ms a buffer,
// yet is 116 ms behind after 100,000, and must still keep 512.
TEST(BufferNeed, GrowsOnlyForABufferThatComesLaterThanThePaceOfTheDevice) {
    const Case cases[] = {
        {"a sound server's rhythm of short and long waits, on a quiet machine", 512,
         [](long index) { return index % 2 ? 8.6 : 2 * kBuffer - 8.6; }, 60'000, 512},
        {"a sound card a ten-thousandth slow, for twenty minutes", 512, [](long) { return kBuffer * 1.0001; }, 100'000,
         512},
        {"one hitch", 512, [](long index) { return index == 500 ? kBuffer + 30 : kBuffer; }, 5'000, 512},
        {"late buffers while a new stream waits for its server", 512,
         [](long index) { return index < 40 && index % 3 == 0 ? kBuffer + 30 : kBuffer; }, 5'000, 512},
        {"held back under half a buffer, now and then", 512, heldBack(6, 40), 5'000, 512},
        {"held back 12 ms now and then", 512, heldBack(12, 40), 5'000, 1024},
        {"held back 12 ms, in steps of a millisecond a buffer", 512,
         [](long index) {
             // Buffers 150 to 161 each add 1 ms and 162 to 173 take it back. No single wait is out
             // by more than 1 ms, so only the sum shows the 12 ms.
             return index > 100 && index % 50 < 12 ? kBuffer + 1 : index % 50 < 24 ? kBuffer - 1 : kBuffer;
         },
         5'000, 1024},
        {"two stalls of 60 ms", 512, [](long index) { return index == 100 || index == 300 ? kBuffer + 60 : kBuffer; },
         1'000, 2048},
        {"the larger buffer, held back 10.6 ms now and then", 1024, heldBack(10.6, 40, kLargeBuffer), 5'000, 1024},
        {"the largest buffer, stalled", 2048, [](long index) { return index % 100 == 99 ? 200 : 2 * kLargeBuffer; },
         1'000, 2048},
    };
    for (const Case& test : cases) {
        BufferNeed need(test.frames);
        // A stepped clock: each buffer comes exactly when the case says.
        BufferNeed::Time at;
        // The time moves on before each call, so interval(0) comes before the first buffer.
        for (long index = 0; index < test.buffers; ++index) {
            at += std::chrono::duration_cast<BufferNeed::Time::duration>(Milliseconds(test.interval(index)));
            need.mixed(at);
        }
        EXPECT_EQ(need.frames(), test.needed) << test.what << ": " << need.getLateBuffers() << " late, by up to "
                                              << 1000 * need.getLongestLateness() << " ms";
    }
}

// Either sign of load is enough: many runnable threads with a low average, or a high average
// during a lull. A single look is not: {0, 30, 1, 0, 2} has a mean of 6.6 but stays at 512. With
// no looks and no load, the smallest size is used.
TEST(BufferNeed, OpensLargerWhereOtherThreadsKeepEveryCoreBusy) {
    const struct {
        const char* what;
        std::vector<int> othersRunnable;
        double loadAverage;
        int frames;
    } cases[] = {
        {"a quiet machine", {0, 1, 2, 0, 1}, 0.8, 512},
        {"one look at a burst", {0, 30, 1, 0, 2}, 1.5, 512},
        {"a desktop at rest", {1, 0, 1, 2, 1}, 1.9, 512},
        {"two busy threads", {2, 3, 2, 1, 2}, 2.2, 1024},
        {"a browser and an update over the last minute, at rest now", {0, 1, 0, 1, 0}, 3.4, 1024},
        {"a thread short of every core", {14, 13, 14, 15, 14}, 14.5, 1024},
        {"one busy thread a core", {15, 16, 14, 15, 17}, 15.2, 1024},
        {"one busy thread a core, just started", {15, 16, 14, 15, 17}, 2.0, 1024},
        {"a lull in a busy minute", {1, 0, 2, 1, 0}, 22.1, 1024},
        {"a build of many jobs", {60, 45, 70, 52, 66}, 40.0, 2048},
        {"a thread short of two a core", {29, 28, 31, 29, 25}, 20.0, 1024},
        {"a kernel that does not say", {}, 0, 512},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(BufferNeed::openingFrames(test.othersRunnable, test.loadAverage, 15), test.frames) << test.what;
    }
}

}  // namespace
