// Frames a second that the real window (MenuWindow.h) presents while what a touch set going moves on by itself: the
// song list flung, from the release until it stops, and the slot machine's reels, from their first step to their
// last. The rate is that of the presented frames between the first and the last that show a change.
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "Benchmark.h"
#include "Finder.h"
#include "MenuWindow.h"
#include "scene/Director.h"
#include "scene/TableView.h"

namespace {

/// The window's first frames upload every picture.
constexpr double kSettlingSeconds = 3;
/// Longer than a fling glides or the reels turn.
constexpr double kMotionSeconds = 6;

struct Shown {
    double at;
    std::vector<float> look;
};

double rateOfChanges(const std::vector<Shown>& frames, double after, const char* what) {
    std::size_t first = 0, last = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].at <= after || frames[i].look == frames[i - 1].look) continue;
        if (first == 0) first = i;
        last = i;
    }
    if (last <= first) throw std::runtime_error(fmt::format("{} did not move", what));
    double longest = 0;
    for (std::size_t i = first + 1; i <= last; ++i) longest = std::max(longest, frames[i].at - frames[i - 1].at);
    const double seconds = frames[last].at - frames[first].at;
    if (std::getenv("TONVALE_BENCH_VERBOSE")) {
        fmt::print(stderr, "{}: {} frames over {:.2f} s, the longest {:.1f} ms after the one before\n", what,
                   last - first + 1, seconds, 1000 * longest);
    }
    return static_cast<double>(last - first) / seconds;
}

/// Keeps the time and the look of every presented frame.
void recordPresents(MenuWindow& menu, std::vector<Shown>& frames, Callback<std::vector<float>()> look) {
    menu.window().observePresents([&frames, look](const DrawList&, std::chrono::steady_clock::time_point at) {
        frames.push_back({std::chrono::duration<double>(at.time_since_epoch()).count(), look()});
    });
}

TableView* findTable(Node* node) {
    if (auto* table = dynamic_cast<TableView*>(node)) return table;
    for (Node* child : node->getChildren()) {
        if (TableView* table = findTable(child)) return table;
    }
    return nullptr;
}

double measureFling() {
    constexpr int kStrokeFrames = 6;
    constexpr float kStep = 100;
    MenuWindow menu({{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}});
    menu.command({"until", "level14/yinyue2.png"});
    menu.driver().wait(2);
    RefPtr<TableView> table = findTable(runningScene());
    if (!table) throw std::runtime_error("no song list");

    std::vector<Shown> frames;
    recordPresents(menu, frames, [table] { return std::vector<float>{table->getContentOffset().y}; });
    // A quick stroke up the list, let go while moving.
    double releasedAt = 0;
    const Vec2 start(360, 300);
    menu.after(kSettlingSeconds, [&] { menu.press(start); });
    for (int frame = 1; frame <= kStrokeFrames; ++frame) {
        const Vec2 point = start + Vec2(0, kStep * frame);
        menu.after(kSettlingSeconds + frame / 60.0, [&menu, point] { menu.moveTo(point); });
    }
    menu.after(kSettlingSeconds + (kStrokeFrames + 1) / 60.0, [&] {
        menu.release(start + Vec2(0, kStep * kStrokeFrames));
        releasedAt = steadySeconds();
    });
    menu.after(kSettlingSeconds + kMotionSeconds, [] { Director::get().end(); });
    menu.run(kSettlingSeconds + kMotionSeconds / 2);
    return rateOfChanges(frames, releasedAt, "the flung list");
}

double measureSpin() {
    MenuWindow menu({{"mIsFirstGame", "false"}, {"mMaxCheckpointNew", "1"}, {"mSlotMachinesNum", "5"}});
    menu.command({"until", "level14/yinyue2.png"});
    menu.command({"tap", "mSlotMachinesBtn"});
    menu.command({"until", "spFree"});
    menu.driver().wait(1);
    const Vec2 button = Finder::find("spFree")->getWorldBounds().center();
    RefPtr<Node> reels = Finder::find("mRewardNode");
    if (!reels) throw std::runtime_error("no reels");

    std::vector<Shown> frames;
    recordPresents(menu, frames, [reels] {
        std::vector<float> heights;
        for (const Node* symbol : reels->getChildren()) heights.push_back(symbol->getPositionY());
        return heights;
    });
    double tappedAt = 0;
    menu.after(kSettlingSeconds, [&] {
        menu.press(button);
        tappedAt = steadySeconds();
    });
    menu.after(kSettlingSeconds + 0.1, [&] { menu.release(button); });
    menu.after(kSettlingSeconds + kMotionSeconds, [] { Director::get().end(); });
    menu.run(kSettlingSeconds + kMotionSeconds / 2);
    if (!Finder::find("mRewardSpMc")) throw std::runtime_error("the reels did not stop");
    return rateOfChanges(frames, tappedAt, "the reels");
}

const Benchmark kFling("fling_list_fps", measureFling);
const Benchmark kSpin("slot_spin_fps", measureSpin);

}  // namespace
