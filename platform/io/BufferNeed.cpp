#include "io/BufferNeed.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace {

/// About half a second of sound, whatever the buffer: a new stream may wait for the sound server before it flows.
constexpr long kSettlingFrames = 50 * BufferNeed::kFirstFrames;
/// Late buffers that show a busy machine rather than one hitch.
constexpr int kLateBeforeGrowing = 2;
/// When the next buffer has been mixed, the sound server still holds at least this share of a buffer (through
/// PulseAudio, 7.7 to 11 ms of 11.6): a buffer later than that leaves the listener with nothing to hear.
constexpr double kHeldShare = 0.6;
/// How much slower than the steady clock a device may play: a sound card's clock is off by a ten-thousandth or so.
constexpr double kPaceSlack = 1e-3;

/// Other threads busy beyond which the device opens larger.
constexpr double kBusyThreads = 2;

/// Looks at how many threads are ready to run, a little apart: one look may fall on a moment's burst or lull.
constexpr int kLooks = 5;
constexpr std::chrono::milliseconds kBetweenLooks(2);

/// Threads ready to run on the whole machine now, this one among them; empty where the kernel does not say.
std::optional<int> runnableNow() {
    std::ifstream stat("/proc/stat");
    std::string line;
    // The file is a few kilobytes: the line is looked for among its first lines only.
    for (int lines = 0; lines < 4096 && std::getline(stat, line); ++lines) {
        if (line.starts_with("procs_running ")) {
            try {
                return std::stoi(line.substr(14));
            } catch (const std::exception&) {
                return {};
            }
        }
    }
    return {};
}

/// Of the last minute; 0 where the kernel does not say.
double loadAverageNow() {
    std::ifstream averages("/proc/loadavg");
    double minute = 0;
    return averages >> minute ? minute : 0;
}

double secondsOf(int frames) {
    return static_cast<double>(frames) / BufferNeed::kSampleRate;
}

}  // namespace

BufferNeed::BufferNeed(int frames) : mFrames(frames) {}

int BufferNeed::openingFrames(std::vector<int> othersRunnable, double loadAverage, int cores) {
    if (cores < 1) return kFirstFrames;
    // The looks see this moment, which may be a lull in a busy minute; the load average sees the last minute, this
    // thread among it.
    double others = loadAverage - 1;
    if (!othersRunnable.empty()) {
        const auto middle = othersRunnable.begin() + static_cast<long>(othersRunnable.size() / 2);
        std::ranges::nth_element(othersRunnable, middle);
        others = std::max(others, static_cast<double>(*middle));
    }
    // Each thread queued for a core beyond the first holds the mixer's thread back longer; a few busy threads, with
    // cores to spare, already hold it now and then.
    if (others >= 2 * cores) return kLargestFrames;
    return others >= kBusyThreads ? 2 * kFirstFrames : kFirstFrames;
}

int BufferNeed::openingFramesHere() {
    // The count is of the whole machine's threads, so it is set against all of its cores.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<int> others;
    for (int look = 0; look < kLooks; ++look) {
        if (look > 0) std::this_thread::sleep_for(kBetweenLooks);
        // Less the thread that looks.
        if (const std::optional<int> runnable = runnableNow()) others.push_back(*runnable - 1);
    }
    return openingFrames(std::move(others), loadAverageNow(), cores);
}

void BufferNeed::mixed(Time at) {
    const auto length = std::chrono::duration_cast<Time::duration>(
        std::chrono::duration<double>(secondsOf(mFrames) * (1 + kPaceSlack)));
    mDue = mMixed++ * mFrames < kSettlingFrames ? at : std::min(at, mDue + length);
    const double lateness = std::chrono::duration<double>(at - mDue).count();
    if (lateness <= kHeldShare * secondsOf(mFrames)) return;
    ++mLateBuffers;
    mLongestLateness = std::max(mLongestLateness, lateness);
    // The device has run dry and starts again from this buffer.
    mDue = at;
}

int BufferNeed::frames() const {
    if (mLateBuffers < kLateBeforeGrowing || mFrames >= kLargestFrames) return mFrames;
    int frames = 2 * mFrames;
    while (frames < kLargestFrames && kHeldShare * secondsOf(frames) <= mLongestLateness) frames *= 2;
    return std::min(frames, kLargestFrames);
}
