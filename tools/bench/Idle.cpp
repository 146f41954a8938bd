// The song list left alone in the real window on a virtual X server, drawn by the software rasteriser: the cores that
// the whole process keeps busy, its drawing threads included, over 20 seconds of its own frames once it is at rest (its
// rows have slid in and stopped, and the window has drawn every picture once).
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>

#include "Benchmark.h"
#include "Commands.h"
#include "Driver.h"
#include "Finder.h"
#include "Process.h"
#include "Runtime.h"
#include "VirtualScreen.h"
#include "Window.h"
#include "gui/Motion.h"
#include "scene/Director.h"
#include "scene/Node.h"

namespace {

/// The window's first frames upload every picture.
constexpr double kSettlingSeconds = 3;
constexpr double kIdleSeconds = 20;
/// Rows that have not moved for this long have slid in.
constexpr double kRowsStillSeconds = 1;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<Rect> rowBounds() {
    std::vector<Rect> bounds;
    for (const Node* row : Finder::findAll("content")) bounds.push_back(row->getWorldBounds());
    return bounds;
}

/// Steps the driver until the song rows have stood still for a while.
void waitForRowsAtRest(Driver& driver) {
    std::vector<Rect> last = rowBounds();
    double still = 0;
    const bool rested = driver.waitUntil([&] {
        std::vector<Rect> now = rowBounds();
        still = now == last && !now.empty() ? still + 1.0 / 60 : 0;
        last = std::move(now);
        return still >= kRowsStillSeconds;
    });
    if (!rested) throw std::runtime_error("the song rows never came to rest");
}

double measureIdleList() {
    const VirtualScreen screen;
    setenv("SDL_AUDIODRIVER", "dummy", false);
    const TemporaryFolder save;
    Runtime runtime(Settings{.dataDir = save.path(), .size = Size(720, 1280)});
    Window window(runtime);
    Driver driver(runtime);
    // A player past the first run, on the song list.
    for (const auto& [key, value] : {std::pair("mIsFirstGame", "false"), {"mMaxCheckpointNew", "1"}}) {
        runCommand(driver, {"set", key, value});
    }
    runCommand(driver, {"until", "level14/yinyue2.png"});
    waitForRowsAtRest(driver);

    double cpuBefore = 0, wallBefore = 0;
    runAfter(runningScene(), kSettlingSeconds, [&] { cpuBefore = cpuSeconds(), wallBefore = steadySeconds(); });
    runAfter(runningScene(), kSettlingSeconds + kIdleSeconds, [] { Director::get().end(); });
    window.run();
    const double wall = steadySeconds() - wallBefore;
    if (wallBefore == 0 || wall < kIdleSeconds / 2) throw std::runtime_error("the window stopped early");
    return (cpuSeconds() - cpuBefore) / wall;
}

const Benchmark kIdleList("idle_list_cores", measureIdleList);

}  // namespace
