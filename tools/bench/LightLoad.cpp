// Dropouts beside a light load: two busy threads, as a desktop with a browser and an update running, where a machine
// that is hardly busy must still play every song whole. Three songs, the densest, each in a process of its own; the
// figure is their dropouts together (HeardRun.h counts them).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Benchmark.h"
#include "BusyCores.h"
#include "HeardRun.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

constexpr unsigned kBusyThreads = 2;
constexpr std::size_t kSongs = 3;
/// A child's exit code carries its count.
constexpr int kMostCounted = 200;

/// The `count` songs with the most tiles a second, densest first.
std::vector<int> densestSongs(std::size_t count) {
    const Stage stage;
    std::vector<std::pair<double, int>> songs;
    for (const SongModel* song : SongManager::getInstance()->getSongList()) {
        // Only a packaged song's audio is there to be matched.
        if (!Files::exists(fmt::format("cv/{}.mp3", song->getID()))) continue;
        const Samples times = noteTimes(song->getID());
        if (times.size() > 1) songs.emplace_back(times.size() / (times.back() - times.front()), song->getID());
    }
    std::ranges::sort(songs, std::greater{});
    std::vector<int> ids;
    for (std::size_t i = 0; i < std::min(count, songs.size()); ++i) ids.push_back(songs[i].second);
    return ids;
}

int dropoutsOf(int songId) {
    setenv("TONVALE_BENCH_SONG", std::to_string(songId).c_str(), 1);
    HeardRun run(std::make_unique<BusyCores>(kBusyThreads));
    run.play();
    const int dropouts = run.countDropouts();
    const Audio::Lateness late = Audio::getLateness();
    fmt::print(stderr, "song {}: {} dropouts; a buffer of {} frames, its mixer late {} times, at most {:.1f} ms\n",
               songId, dropouts, Audio::getBufferFrames(), late.buffers, 1000 * late.longest);
    return std::min(dropouts, kMostCounted);
}

double measureLightDropouts() {
    const TemporaryFolder folder;
    const std::string list = folder.path() + "songs";
    // The catalogue is read in a process of its own, so that each song's process starts as fresh as the others'.
    const int listed = runInChildProcess([&] {
        std::ofstream out(list);
        for (const int id : densestSongs(kSongs)) out << id << '\n';
        return out ? EXIT_SUCCESS : EXIT_FAILURE;
    });
    std::vector<int> ids;
    std::ifstream in(list);
    for (int id = 0; listed == EXIT_SUCCESS && in >> id;) ids.push_back(id);
    if (ids.size() != kSongs) throw std::runtime_error("the catalogue has too few songs");
    int dropouts = 0;
    for (const int id : ids) {
        const int counted = runInChildProcess([id] { return dropoutsOf(id); });
        if (counted > kMostCounted) throw std::runtime_error(fmt::format("song {} was not measured", id));
        dropouts += counted;
    }
    return dropouts;
}

const Benchmark kLightDropouts("audio_gaps_light", measureLightDropouts);

}  // namespace
