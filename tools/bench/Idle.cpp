// The song list left alone in the real window on a virtual X server, drawn by the software rasteriser: the cores that
// the whole process keeps busy, its drawing threads included, over 10 seconds of its own frames.
#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <sys/resource.h>

#include "Benchmark.h"
#include "Commands.h"
#include "Driver.h"
#include "Process.h"
#include "Runtime.h"
#include "VirtualScreen.h"
#include "Window.h"
#include "gui/Motion.h"
#include "scene/Director.h"

namespace {

constexpr double kIdleSeconds = 10;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double measureIdleList() {
    const VirtualScreen screen;
    setenv("SDL_AUDIODRIVER", "dummy", false);
    const TemporaryFolder save;
    Runtime runtime(Settings{.dataDir = save.path(), .size = Size(720, 1280)});
    Window window(runtime);
    Driver driver(runtime);
    // A player past the first run, on the song list once its rows have slid in.
    for (const auto& [key, value] : {std::pair("mIsFirstGame", "false"), {"mMaxCheckpointNew", "1"}}) {
        runCommand(driver, {"set", key, value});
    }
    runCommand(driver, {"until", "level14/yinyue2.png"});
    driver.wait(1);

    runAfter(runningScene(), kIdleSeconds, [] { Director::get().end(); });
    const double cpuBefore = cpuSeconds();
    const double wall = millisecondsOf([&] { window.run(); }) / 1000;
    if (wall < kIdleSeconds / 2) throw std::runtime_error("the window stopped early");
    return (cpuSeconds() - cpuBefore) / wall;
}

const Benchmark kIdleList("idle_list_cores", measureIdleList);

}  // namespace
