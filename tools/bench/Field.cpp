// The field, played by the driver's hand on the song with the most tiles a second, on normal difficulty at 720 x 1280.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "Autoplay.h"
#include "BareField.h"
#include "Benchmark.h"
#include "Driver.h"
#include "Process.h"
#include "Runtime.h"
#include "app/MultiLanguageManager.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "core/Translation.h"
#include "gameplay/BlockRow.h"
#include "gui/Place.h"
#include "io/Audio.h"
#include "render/Surface.h"
#include "scene/Director.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

using Samples = std::vector<double>;

double quantile(Samples samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    return samples[std::lround(share * (samples.size() - 1))];
}

/// When each note that has a tile sounds, in seconds.
Samples noteTimes(int songId) {
    auto* songs = SongManager::getInstance();
    songs->loadSong(songId);
    Samples times;
    for (double time = 0; const SongNoteModel* note = songs->nextTile(); time += note->getPlayTime()) {
        if (!note->getIsEmpty()) times.push_back(time);
    }
    return times;
}

int densestSong() {
    const auto density = [](const SongModel* song) {
        const Samples times = noteTimes(song->getID());
        return times.size() / (times.back() - times.front());
    };
    return std::ranges::max(SongManager::getInstance()->getSongList(), {}, density)->getID();
}

class Stage {
public:
    Stage() : runtime(savingIn(mSave)), driver(runtime) {
        MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
        Translation::setLookup(getLocalString);
        Director::get().replaceScene(Scene::create());
        runtime.runFrame(0);
        songId = densestSong();
    }

    /// Calls `frame`, which lets time pass, until the song and its gold rain are through.
    void play(const std::function<void(const BareField&)>& frame) {
        BareField::select(songId, kNormal);
        const BareField field;
        Autoplayer player;
        for (bool hasRained = false; !hasRained || field->getIsInRewardStage();) {
            if (player.isOver()) throw std::runtime_error("the run was lost");
            hasRained = field->getIsInRewardStage();
            player.act();
            frame(field);
        }
    }

private:
    static Settings savingIn(const TemporaryFolder& folder) {
        Settings settings;
        settings.dataDir = folder.path();
        return settings;
    }

    TemporaryFolder mSave;

public:
    Runtime runtime;
    Driver driver;
    int songId = 0;
};

double measureHitOffset() {
    Stage stage;
    const Samples notes = noteTimes(stage.songId);
    Samples offsets;
    stage.play([&](const BareField& field) {
        const auto rows = field->getRows();
        const auto next = std::ranges::find_if(rows, [](const BlockRow* row) { return !row->getIsPlayed(); });
        stage.driver.step();
        if (next == rows.end() || !(*next)->getIsPlayed()) return;
        offsets.push_back(1000 * std::abs(Audio::getMusicPosition() - notes.at((*next)->getBlockRowIndex() - 1)));
    });
    if (offsets.size() != notes.size()) throw std::runtime_error("not every note was shot");
    return quantile(offsets, 0.95);
}

// The mixer moves on a buffer at a time, so the two ends are the medians of some seconds.
// Without a sound card the music follows the real clock. SDL's dummy driver is no stand-in: it runs at a pace of its
// own.
double measureMusicDrift() {
    using namespace std::chrono;
    constexpr std::size_t kFramesPerEnd = 240;
    constexpr std::size_t kFramesPerStall = 600;

    Stage stage;
    Audio::open();
    Samples leads;
    auto last = steady_clock::now();
    stage.play([&](const BareField& field) {
        std::this_thread::sleep_until(last + (leads.size() % kFramesPerStall == 300 ? 200ms : 16667us));
        const auto now = steady_clock::now();
        const double seconds = duration<double>(now - std::exchange(last, now)).count();
        Clock::advance(seconds);
        const double music = Audio::getMusicPosition();
        stage.runtime.runFrame(seconds);
        if (field->getIsInRewardStage()) return;
        leads.push_back(field->getPlayTime() + Director::get().getCarriedSeconds() - music);
    });
    const double first = quantile({leads.begin(), leads.begin() + kFramesPerEnd}, 0.5);
    return 1000 * std::abs(quantile({leads.end() - kFramesPerEnd, leads.end()}, 0.5) - first);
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
const Benchmark kMusicDrift("music_drift_ms", measureMusicDrift);
const Benchmark kFrameMedian("frame_cpu_median_ms", [] { return quantile(frameTimes(), 0.5); });
const Benchmark kFrameMax("frame_cpu_max_ms", [] { return quantile(frameTimes(), 1); });
const Benchmark kDrawRatio("frame_draw_ratio", measureDrawRatio);

}  // namespace
