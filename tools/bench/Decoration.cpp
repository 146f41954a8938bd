// Frames a second that the real window (MenuWindow.h) presents while decoration that travels fast moves, on a screen
// otherwise at rest: the falling tiles of the song list's banner, and the light that sweeps across the sign-in's video
// button. The rate is that of the presented frames, each to the next, in which the piece has moved, over the time
// that it moved; between two moves it is not counted. With TONVALE_BENCH_VERBOSE the longest step between two of those
// frames is printed, in pixels. And the cores that the sign-in keeps busy at rest, as the idle_ figures count them.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

#include "Benchmark.h"
#include "MenuWindow.h"
#include "render/Texture.h"
#include "scene/Director.h"

namespace {

constexpr double kSettlingSeconds = 3;
constexpr double kWatchedSeconds = 20;

/// Where the quad of a picture lies in a presented frame: its lowest corner, or none when it is not drawn.
std::optional<Vec2> placeOf(const DrawList& list, std::string_view picture) {
    std::optional<Vec2> place;
    for (const DrawList::Batch& batch : list.getBatches()) {
        if (!batch.texture || batch.texture->getPath() != picture || batch.vertexCount == 0) continue;
        const auto vertices = list.getVertices().subspan(static_cast<std::size_t>(batch.firstVertex), 6);
        Vec2 low = vertices.front().position;
        for (const auto& vertex : vertices)
            low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        return low;
    }
    return place;
}

struct Seen {
    double at;
    std::optional<Vec2> place;
};

double rateOfMotion(const std::vector<Seen>& frames, const char* what) {
    int steps = 0;
    double seconds = 0, longest = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const Seen &before = frames[i - 1], &now = frames[i];
        if (!before.place || !now.place || *before.place == *now.place) continue;
        ++steps;
        seconds += now.at - before.at;
        const Vec2 step = *now.place - *before.place;
        longest = std::max<double>(longest, std::hypot(step.x, step.y));
    }
    if (steps < 10) throw std::runtime_error(fmt::format("{} hardly moved", what));
    if (std::getenv("TONVALE_BENCH_VERBOSE")) {
        fmt::print(stderr, "{}: {} steps over {:.2f} s, the longest {:.1f} px\n", what, steps, seconds, longest);
    }
    return steps / seconds;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Watches a picture on a screen that the driver has brought up, and the cores that the process keeps busy meanwhile.
struct Watch {
    double rate;
    double cores;
};

Watch watch(MenuWindow& menu, const char* picture, const char* what) {
    std::vector<Seen> frames;
    double cpuBefore = 0, wallBefore = 0;
    menu.window().observePresents([&](const DrawList& shown, auto) {
        if (wallBefore > 0) frames.push_back({steadySeconds(), placeOf(shown, picture)});
    });
    menu.after(kSettlingSeconds, [&] { cpuBefore = cpuSeconds(), wallBefore = steadySeconds(); });
    menu.after(kSettlingSeconds + kWatchedSeconds, [] { Director::get().end(); });
    menu.run(kSettlingSeconds + kWatchedSeconds / 2);
    const double cores = (cpuSeconds() - cpuBefore) / (steadySeconds() - wallBefore);
    return {rateOfMotion(frames, what), cores};
}

MenuWindow* openSongList() {
    auto* menu = new MenuWindow({{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}});
    menu->command({"until", "level14/yinyue2.png"});
    menu->driver().wait(2);
    return menu;
}

MenuWindow* openSignIn() {
    auto* menu = new MenuWindow({{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}, {"mSignInState", "true"}});
    menu->command({"until", "mVideoBtn"});
    menu->driver().wait(2);
    return menu;
}

const Benchmark kTile("banner_tile_fps", [] {
    const std::unique_ptr<MenuWindow> menu(openSongList());
    return watch(*menu, "level17/tile_1.png", "the banner's tile").rate;
});
const Benchmark kShine("signin_shine_fps", [] {
    const std::unique_ptr<MenuWindow> menu(openSignIn());
    return watch(*menu, "level7/jbsp_pic_1.png", "the sign-in's shine").rate;
});
const Benchmark kSignInIdle("idle_signin_cores", [] {
    const std::unique_ptr<MenuWindow> menu(openSignIn());
    return watch(*menu, "level7/jbsp_pic_1.png", "the sign-in's shine").cores;
});

}  // namespace
