// The start-up as a player past the first game sees it after an update has emptied the graphics driver's cache of
// compiled states (FirstGame.cpp tells why it must be empty): in the real window on a virtual X server, from the launch
// to the song list. Its bar should fill evenly and the list follow at once. Each figure is the worse of two windows,
// 720 x 1280 and 960 x 1280, each in a process of its own; the _light ones run beside two busy threads, as a desktop
// with a browser and an update running.
//  - startup_longest_gap_ms: the longest time between two frames shown, from the start-up's first to its last.
//  - startup_list_delay_ms: from the start-up's last frame shown to the song list's first.
//  - startup_end_ms: from the launch to the song list's first frame.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>

#include <sys/mman.h>

#include "Benchmark.h"
#include "BusyCores.h"
#include "Commands.h"
#include "Finder.h"
#include "NewInstall.h"
#include "Process.h"
#include "scene/Director.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr Size kScreens[] = {{720, 1280}, {960, 1280}};
constexpr unsigned kLightThreads = 2;
constexpr char kStartUpShown[] = "NewUi/SplashScene/logo.png";
/// A song row.
constexpr char kListShown[] = "content";
/// From the launch; a start-up that takes longer is stuck.
constexpr std::chrono::seconds kLongest(30);
/// Told of, for TONVALE_BENCH_VERBOSE.
constexpr double kLongGapMilliseconds = 50;

struct StartUp {
    double longestGap = 0;
    double listDelay = 0;
    double end = 0;
};

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class StartUpWindow {
public:
    StartUpWindow(Size screen, bool isLoaded)
        : mLoad(isLoaded ? std::make_unique<BusyCores>(kLightThreads) : nullptr), mInstall(screen) {
        for (const auto& [key, value] : {std::pair{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}}) {
            runCommand(mInstall.driver, {"set", key, value});
        }
    }

    StartUp play(Size screen) {
        mInstall.window.observePresents([this](const DrawList&, Clock::time_point at) { seen(at); });
        mLaunched = Clock::now();
        if (!mInstall.runtime.launch(screen)) throw std::runtime_error("the launch failed");
        mInstall.window.run();
        mInstall.window.observePresents({});
        if (!mFirst || !mListAt) throw std::runtime_error("the song list did not come");
        return {mLongestGap, millisecondsBetween(mLast, *mListAt), millisecondsBetween(mLaunched, *mListAt)};
    }

private:
    void seen(Clock::time_point at) {
        if (at - mLaunched > kLongest) return Director::get().end();
        if (Finder::find(kStartUpShown)) {
            if (mFirst) {
                const double gap = millisecondsBetween(mLast, at);
                mLongestGap = std::max(mLongestGap, gap);
                if (gap > kLongGapMilliseconds && std::getenv("TONVALE_BENCH_VERBOSE")) {
                    fmt::print(stderr, "{:.0f} ms before the frame at {:.2f} s\n", gap,
                               millisecondsBetween(mLaunched, at) / 1000);
                }
            }
            if (!mFirst) mFirst = at;
            mLast = at;
        } else if (mFirst && Finder::find(kListShown)) {
            mListAt = at;
            Director::get().end();
        }
    }

    std::unique_ptr<BusyCores> mLoad;
    NewInstall mInstall;

    Clock::time_point mLaunched;
    std::optional<Clock::time_point> mFirst;
    Clock::time_point mLast;
    std::optional<Clock::time_point> mListAt;
    double mLongestGap = 0;
};

/// In a process of its own, which has one launch in its life.
StartUp startUpIn(Size screen, bool isLoaded) {
    void* shared = mmap(nullptr, sizeof(StartUp), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory can be shared with a child process");
    auto* result = static_cast<StartUp*>(shared);
    const int status = runInChildProcess([&] {
        *result = StartUpWindow(screen, isLoaded).play(screen);
        return EXIT_SUCCESS;
    });
    const StartUp startUp = *result;
    munmap(shared, sizeof(StartUp));
    if (status != EXIT_SUCCESS) throw std::runtime_error("a start-up was not measured");
    if (std::getenv("TONVALE_BENCH_VERBOSE")) {
        fmt::print(stderr, "{} x {}: the longest gap {:.0f} ms, the list {:.0f} ms after, {:.0f} ms after the launch\n",
                   screen.width, screen.height, startUp.longestGap, startUp.listDelay, startUp.end);
    }
    return startUp;
}

/// The worse of the two windows.
StartUp measureStartUp(bool isLoaded) {
    StartUp worst;
    for (const Size screen : kScreens) {
        const StartUp startUp = startUpIn(screen, isLoaded);
        worst = {std::max(worst.longestGap, startUp.longestGap), std::max(worst.listDelay, startUp.listDelay),
                 std::max(worst.end, startUp.end)};
    }
    return worst;
}

const Benchmark kGap("startup_longest_gap_ms", [] { return measureStartUp(false).longestGap; });
const Benchmark kGapLight("startup_longest_gap_light_ms", [] { return measureStartUp(true).longestGap; });
const Benchmark kDelay("startup_list_delay_ms", [] { return measureStartUp(false).listDelay; });
const Benchmark kDelayLight("startup_list_delay_light_ms", [] { return measureStartUp(true).listDelay; });
const Benchmark kEnd("startup_end_ms", [] { return measureStartUp(false).end; });
const Benchmark kEndLight("startup_end_light_ms", [] { return measureStartUp(true).end; });

}  // namespace
