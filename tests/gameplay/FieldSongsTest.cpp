// The real songs and stages, played through with real touches.
#include "FieldTest.h"
#include "core/Random.h"
#include "gameplay/Hazard.h"
#include "io/Audio.h"
#include "songs/CheckpointNewModel.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSampleOnly = true;
#else
constexpr bool kSampleOnly = false;
#endif

class FieldSongs : public FieldTest, public testing::WithParamInterface<Rank> {};

TEST_P(FieldSongs, AreClearedWithoutLosingALife) {
    const Rank rank = GetParam();
    // The copy lets the sample cut the list to one song, a different one for each rank; at()
    // throws if the list is shorter.
    auto songs = SongManager::getInstance()->getSongList();
    if (kSampleOnly) songs = {songs.at(3 * rank)};

    for (const SongModel* song : songs) {
        SCOPED_TRACE(song->getFileName());
        BareField::select(song->getID(), rank);
        const BareField field;
        const int lives = field->getLifeVal();
        Autoplayer player;
        // The comma makes the player act at each check and then tests for the end.
        waitFor([&] { return player.act(), player.isOver() || field->getIsInRewardStage(); }, 130);
        ASSERT_EQ(field->getLifeVal(), lives);
        EXPECT_EQ(field->getStarCount(), 3);
        // An easy run is measured against getShortTiles(), the other ranks against the full count.
        EXPECT_GE(field->getCurPlayedBlockCount(), rank == kEasy ? song->getShortTiles() : song->getTilesNum());

        // The player keeps acting through the reward stage to catch the coins counted below.
        waitFor([&] { return player.act(), player.isOver() || !field->getIsInRewardStage(); });
        // kNormal does not finish after the stage but goes on into the endless lap.
        EXPECT_EQ(field.finishes, rank == kNormal ? 0 : 1);
        EXPECT_EQ(field->getIsEndlessLap(), rank == kNormal);
        EXPECT_EQ(field.deaths, 0);
        EXPECT_GE(field.coins, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRank, FieldSongs, testing::Values(kEasy, kNormal, kHard, kExpert));

TEST_F(FieldTest, TheNewUserCheckpointsArePassedThroughTheirHazards) {
    const int count = SongManager::getInstance()->getCheckpointNewCount();
    // Stage 0 is left out, since the first checkpoint has no hazards to see. The sample runs stage
    // 8 alone.
    for (int stage = kSampleOnly ? 8 : 1; stage < (kSampleOnly ? 9 : count); ++stage) {
        SCOPED_TRACE(stage);
        data.setMaxCheckpointNew(stage);
        data.setCurCheckpointNew(stage);
        data.setCurCheckpointDifficulty(stage / 2);
        BareField::select(SongManager::getInstance()->getCheckpointNewListId(stage)->getCheckpointAll(), kEasy);
        const BareField field(BareField::kNewCheckpoint);
        bool sawHazard = false;
        Autoplayer player;
        // Hazards come and go, so each check adds to the flag before the player moves.
        waitFor([&] { return sawHazard |= !field->getHazards().empty(), player.act(), player.isOver(); }, 130);
        EXPECT_TRUE(sawHazard);
        EXPECT_EQ(field.passes, 1);
        EXPECT_EQ(field->getStarCount(), 3);
        EXPECT_FALSE(Audio::isMusicPlaying());
    }
}

TEST_F(FieldTest, TheSameSeedGivesTheSameRun) {
    const auto columnsOfRun = [&](int seed) {
        // Seeded before the song and field are set up, so that any draws they make repeat.
        Random::seed(seed);
        BareField::select(kSongId, kEasy);
        const BareField field;
        autoplay(drive, 10);
        std::vector<float> places{field->getSight()->getPositionX(), 1.0f * field->getCurScore()};
        for (const BlockRow* row : field->getRows()) places.push_back(row->getTile()->getColFloat());
        return places;
    };
    const auto first = columnsOfRun(7);
    EXPECT_EQ(columnsOfRun(7), first);
    // Another seed must differ, or the equality above would hold for a run without randomness.
    EXPECT_NE(columnsOfRun(8), first);
}

}  // namespace
