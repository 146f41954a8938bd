// From lifting the finger off a row's Start button to the first drawn frame of the game scene. It is the launch's
// first game, so the scene's own pictures have yet to be decoded.
#include <stdexcept>

#include "Benchmark.h"
#include "Driver.h"
#include "Process.h"
#include "Runtime.h"
#include "gamescene/GameScene.h"
#include "io/Store.h"
#include "render/Snapshot.h"
#include "scene/Director.h"

namespace {

double measureSongStart() {
    const TemporaryFolder save;
    Settings settings;
    settings.dataDir = save.path();
    Runtime runtime(settings);
    Driver drive(runtime);
    // A player past the first run, whom no dialog greets.
    for (const auto& [key, value] : {std::pair{"mIsFirstGame", "false"},
                                     {"mMaxCheckpointNew", "1"},
                                     {"IsSignIn", "true"},
                                     {"mCurDay", "68"},
                                     {"refresh_slotmachines", "2026_3_10"}}) {
        Store::setString(key, value);
    }
    drive.launch();
    drive.until("Start", 30);
    drive.wait(1);
    const Node* start = drive.expect("Start#1");
    Snapshot::ofScene();

    const double time = millisecondsOf([&] {
        drive.tap(start);
        Snapshot::ofScene();
    });
    if (!dynamic_cast<GameScene*>(runningScene())) throw std::runtime_error("the song did not start");
    return time;
}

const Benchmark kSongStart("song_start_ms", measureSongStart);

}  // namespace
