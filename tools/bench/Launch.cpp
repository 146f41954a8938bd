// From the start of the process to the first drawn frame, as a multiple of the time that a bare window takes: a program
// of its own that links SDL and GL alone, from its start to its first shown frame. The game's side is the loading of
// its program and libraries, then a launch to the first drawn frame.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "Benchmark.h"
#include "Finder.h"
#include "Process.h"
#include "Runtime.h"
#include "Window.h"
#include "scene/Director.h"

namespace {

constexpr Size kScreen{720, 1280};

/// Ends the process without closing anything, which would be timed too.
int stopHere(bool succeeded) {
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

int showBareWindow() {
    return execl(TONVALE_BARE_WINDOW, "tonvale-bare-window", nullptr);
}

int loadProgram() {
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    return execl(TONVALE_PROGRAM, "tonvale", "--version", nullptr);
}

int showFirstFrame(const TemporaryFolder& save) {
    Runtime runtime(Settings{.dataDir = save.path(), .size = kScreen});
    Window window(runtime);
    if (!runtime.launch(kScreen)) return EXIT_FAILURE;
    // The window draws once before it looks at this.
    Director::get().end();
    window.run();
    return stopHere(Finder::find("NewUi/SplashScene/logo.png") != nullptr);
}

void keepFastest(double& fastest, const std::function<int()>& process) {
    fastest = std::min(fastest, millisecondsOf([&] {
                           if (runInChildProcess(process) != EXIT_SUCCESS)
                               throw std::runtime_error("a process of the launch failed");
                       }));
}

double measureLaunch() {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    const TemporaryFolder save;
    double load = HUGE_VAL, game = HUGE_VAL, bare = HUGE_VAL;
    // In turns, so that a busy spell of the machine hits both sides.
    for (int round = 0; round < 10; ++round) {
        keepFastest(load, loadProgram);
        keepFastest(game, [&] { return showFirstFrame(save); });
        keepFastest(bare, showBareWindow);
    }
    return (load + game) / bare;
}

const Benchmark kLaunch("launch_ratio", measureLaunch);

}  // namespace
