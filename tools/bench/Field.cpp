// The field, played by the driver's hand on the song with the most tiles a second, on normal difficulty at 720 x 1280.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "Autoplay.h"
#include "Benchmark.h"
#include "FieldStage.h"
#include "core/Clock.h"
#include "gameplay/BlockRow.h"
#include "gui/Place.h"
#include "io/Audio.h"
#include "render/Surface.h"
#include "scene/Director.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

// Signed: the shot against its note on the rows' clock, which follows the heard song (the av_ figures measure that).
// The value whose size is the 95th percentile of all.
double measureHitOffset() {
    Stage stage;
    const Samples notes = noteTimes(stage.songId);
    Samples offsets;
    stage.play([&](const BareField& field) {
        const auto rows = field->getRows();
        const auto next = std::ranges::find_if(rows, [](const BlockRow* row) { return !row->getIsPlayed(); });
        stage.driver.step();
        if (next == rows.end() || !(*next)->getIsPlayed()) return;
        offsets.push_back(1000 * (field->getPlayTime() - notes.at((*next)->getBlockRowIndex() - 1)));
    });
    if (offsets.size() != notes.size()) throw std::runtime_error("not every note was shot");
    std::ranges::sort(offsets, {}, [](double offset) { return std::abs(offset); });
    return offsets[std::lround(0.95 * (offsets.size() - 1))];
}

double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

void collect(DrawList& list) {
    list.reset(winSize());
    Director::get().collect(list);
}

Samples frameTimes() {
    Stage stage;
    DrawList list;
    // The waiting field has been on the screen before the first touch.
    bool isFirst = true;
    Samples times;
    stage.play([&](const BareField&) {
        if (std::exchange(isFirst, false)) collect(list);
        const double start = threadMilliseconds();
        stage.driver.step();
        collect(list);
        times.push_back(threadMilliseconds() - start);
    });
    return times;
}

// The two are drawn in turn, so that a busy machine slows both alike.
double measureDrawRatio() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const auto surface = Surface::open("", winSize());
    if (!surface) throw std::runtime_error("nothing can be drawn here");
    const auto draw = [&](const DrawList& list) {
        surface->getRenderer().draw(list, winSize(), {{}, winSize()}, Color::Black);
        surface->getRenderer().finish();
    };

    Stage stage;
    const RefPtr<Node> layers = Node::create();
    for (int i = 1; i <= 3; ++i) {
        stretchTo(addSprite(layers, fmt::format("NewUi/bj{}.png", i), winSize().center(), {.opacity = 200}), winSize());
    }
    DrawList reference(winSize());
    layers->visit(reference, {});

    DrawList list;
    Samples frames;
    Samples references;
    int count = 0;
    stage.play([&](const BareField&) {
        stage.driver.step();
        if (++count % 7 != 0) return;
        frames.push_back(millisecondsOf([&] { collect(list), draw(list); }));
        references.push_back(millisecondsOf([&] { draw(reference); }));
    });
    return quantile(frames, 0.5) / quantile(references, 0.5);
}

const Benchmark kHitOffset("hit_offset_p95_ms", measureHitOffset);
const Benchmark kFrameMedian("frame_cpu_median_ms", [] { return quantile(frameTimes(), 0.5); });
const Benchmark kFrameMax("frame_cpu_max_ms", [] { return quantile(frameTimes(), 1); });
const Benchmark kDrawRatio("frame_draw_ratio", measureDrawRatio);

}  // namespace
