// A screen left alone in the real window (MenuWindow.h): the cores that the whole process keeps busy, its drawing
// threads included, over 20 seconds of its own frames once it is at rest (what slid in has stopped, and the window has
// drawn every picture once). The song list, the shop, the slot machine that the shop brings up once a day, the level
// path and the settings page.
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

#include "Benchmark.h"
#include "Finder.h"
#include "MenuWindow.h"
#include "scene/Director.h"
#include "scene/Node.h"

namespace {

/// The window's first frames upload every picture.
constexpr double kSettlingSeconds = 3;
constexpr double kIdleSeconds = 20;
/// Rows that have not moved for this long have slid in.
constexpr double kRowsStillSeconds = 1;
/// Long enough for any screen's entrance.
constexpr double kEntranceSeconds = 2;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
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

/// From the song list, taps the tab (none stays on the list) and waits for the screen that it opens. Unless `slotDue`,
/// the day's slot machine has been seen, so that the shop shows itself.
double measureIdle(const char* tab, const char* opened, bool slotDue = false) {
    MenuWindow menu(
        {{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}, {"refresh_slotmachines", slotDue ? "" : "2026_3_10"}});
    menu.command({"until", "level14/yinyue2.png"});
    if (tab) {
        menu.command({"tap", tab});
        menu.command({"until", opened});
        menu.driver().wait(kEntranceSeconds);
    } else {
        waitForRowsAtRest(menu.driver());
    }

    double cpuBefore = 0, wallBefore = 0;
    int presents = 0;
    menu.window().observePresents([&](const DrawList&, auto) { presents += wallBefore > 0; });
    menu.after(kSettlingSeconds, [&] { cpuBefore = cpuSeconds(), wallBefore = steadySeconds(); });
    menu.after(kSettlingSeconds + kIdleSeconds, [] { Director::get().end(); });
    menu.run(kSettlingSeconds + kIdleSeconds / 2);
    const double wall = steadySeconds() - wallBefore;
    // What moves at rest is still shown, less often.
    if (std::getenv("TONVALE_BENCH_VERBOSE")) fmt::print(stderr, "{:.1f} frames a second shown\n", presents / wall);
    return (cpuSeconds() - cpuBefore) / wall;
}

const Benchmark kIdleList("idle_list_cores", [] { return measureIdle(nullptr, nullptr); });
const Benchmark kIdleShop("idle_shop_cores", [] { return measureIdle("Shop", "GunScrollView"); });
const Benchmark kIdleSlot("idle_slot_cores", [] { return measureIdle("Shop", "spFree", true); });
const Benchmark kIdleLevels("idle_levels_cores", [] { return measureIdle("Checkpoint", "level14/guaqia2.png"); });
const Benchmark kIdleSettings("idle_settings_cores", [] { return measureIdle("Set", "setBtn"); });

}  // namespace
