// Shares of all songs that a person clears, played by the driver's human hand on a stepped clock: a song is cleared
// when its first lap reaches the gold rain with a life left. The beginner and the practised player differ in reaction
// time and speed as well as in aim, so the ranks test hands, not only aim.
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "Autoplay.h"
#include "Benchmark.h"
#include "FieldStage.h"
#include "scene/Director.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"

namespace {

constexpr Hand kBeginner{.reaction = 0.22, .speed = 2500, .aimError = 40};
constexpr Hand kPractised{.reaction = 0.15, .speed = 4000, .aimError = 25};

bool clears(Stage& stage, int songId, Rank rank, Hand hand) {
    BareField::select(songId, rank);
    const BareField field;
    Autoplayer player(hand);
    for (double seconds = 0; seconds < Autoplayer::kLongestRun; seconds += Director::kUpdateSeconds) {
        if (player.isOver() || field->getIsInRewardStage()) {
            const bool cleared = !field->getIsGameOver();
            if (std::getenv("TONVALE_BENCH_VERBOSE")) {
                fmt::print(stderr, "song {}: {} after {} tiles in {:.0f} s\n", songId, cleared ? "cleared" : "lost",
                           field->getCurPlayedBlockCount(), seconds);
            }
            return cleared;
        }
        player.act();
        stage.driver.step();
    }
    throw std::runtime_error("a run did not end");
}

double shareCleared(Rank rank, Hand hand) {
    Stage stage;
    int cleared = 0;
    int songs = 0;
    for (const SongModel* song : SongManager::getInstance()->getSongList()) {
        // Each song with a seed of its own, the same every time.
        hand.seed = static_cast<std::uint32_t>(song->getID());
        cleared += clears(stage, song->getID(), rank, hand);
        ++songs;
    }
    if (songs == 0) throw std::runtime_error("there are no songs");
    return static_cast<double>(cleared) / songs;
}

const Benchmark kEasyBeginner("human_easy_beginner", [] { return shareCleared(kEasy, kBeginner); });
const Benchmark kNormalBeginner("human_normal_beginner", [] { return shareCleared(kNormal, kBeginner); });
const Benchmark kTopPractised("human_top_practised", [] { return shareCleared(kExpert, kPractised); });

}  // namespace
