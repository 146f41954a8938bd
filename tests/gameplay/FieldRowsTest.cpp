// From notes to rows, and when and where a tile is shot.
#include "FieldTest.h"
#include "app/Names.h"
#include "gameplay/TilePlan.h"
#include "player/LevelWordsManager.h"
#include "songs/DifficultyModel.h"

namespace {

class FieldRows : public FieldTest {};

TEST_F(FieldRows, AnExcellentChartNamesItsColumnsAndSpecials) {
    // Rows move at newBpm over the chart's tempo, 96 / 120 = 0.8; the speed tile has 1.25 in its
    // place.
    compose("e[LM],x1[LM],c3[LM],b2[LM],g4[LM]", kEasy)->setNewBpm(96);
    const BareField field;
    touch();
    const struct {
        float column;
        const char* name;
        float multiple = 0.8f;
    } expected[] = {{2, "pt"}, {0.5f, "bGold"}, {3, "bMove"}, {0, "bSpeed", 1.25f}, {1, "bScale"}};
    ASSERT_EQ(field->getRows().size(), std::size(expected));
    // The size check above keeps next from running past the table.
    for (const auto* next = expected; const BlockRow* row : field->getRows()) {
        EXPECT_EQ(row->getTile()->getColFloat(), next->column);
        EXPECT_EQ(row->getTile()->getInnerPicture()->getName(), next->name);
        EXPECT_FLOAT_EQ(row->getBlocksFromMultiple(), next++->multiple);
    }
    autoplay(drive, 3);
    EXPECT_EQ(field.coins, 1);
}

TEST_F(FieldRows, ATileIsShotOnItsBeatPlusTheAudioDelayAtAnySpeed) {
    for (const auto& [rank, delay] :
         {std::pair(kEasy, 0.0f), {kHard, 0.0f}, {kNormal, 0.0f}, {kExpert, 0.0f}, {kNormal, 0.2f}}) {
        data.setCheckTime(delay);
        // The first tile follows two seconds of rest, so a delay of 0.2 puts the shot at 2.2. The
        // slower rows of newBpm 96 do not move the beat.
        compose("f[LM],f[LM]", rank)->setNewBpm(96);
        const BareField field;
        touch();
        waitFor([&] { return field->getCurScore() == 1; });
        // Within half a frame of the beat, the update in which the pictures meet.
        EXPECT_NEAR(field->getPlayTime(), 2 + delay, Director::kUpdateSeconds / 2) << rank;
    }
}

TEST_F(FieldRows, TheSightReachesATileThatItOverlapsAndNoFarther) {
    for (const auto& [offset, isHit] : {std::pair(-90, true), {90, true}, {-150, false}, {150, false}}) {
        compose("f[LM],f[LM]", kNormal);
        const BareField field;
        field->getSight()->setPositionX(360 + offset);
        touch();
        drive.wait(2.5);
        // On kNormal the run has one life, so a single miss among the two tiles leaves 0.
        EXPECT_EQ(field->getLifeVal(), isHit ? 1 : 0) << offset;
    }
}

TEST_F(FieldRows, ANewAudioDelayMovesTheRowsOnTheField) {
    data.setCheckTime(0.1f);
    compose("f[LM]", kNormal);
    const BareField field;
    touch();
    const float y = field->getRows()[0]->getPositionY();
    postNotification(notice::kRestoreBlocksPosY);
    // The first notice goes out while the old delay is stored and the second with the new one, so
    // the order matters. A tenth of a second more is 0.1 * 1280 = 128 pixels.
    data.setCheckTime(0.2f);
    postNotification(notice::kChangeBlocksPosY);
    EXPECT_NEAR(field->getRows()[0]->getPositionY(), y + 128, 0.01);
}

TEST_F(FieldRows, ANoteWithoutTonesIsARest) {
    // Note 0 is the rest that compose puts first, so note 1 is the first "f". It gets no row but
    // keeps its quarter second, and the first shot falls at 2.25.
    compose("f[LM],f[LM],f[LM]", kNormal)->chapters[0]->periods[0]->mainNotes[1]->setLength(0);
    const BareField field;
    touch();
    EXPECT_EQ(field->getRows().size(), 2u);
    waitFor([&] { return field->getCurScore() == 1; });
    EXPECT_NEAR(field->getPlayTime(), 2.25, 0.02);
}

TEST_F(FieldRows, TheDifficultyStepsEveryThirtyTilesAndLettersAreCollected) {
    compose(times(100, "c1[LM]"), kHard, false);
    const BareField field;
    Autoplayer player;
    waitFor([&] { return player.act(), field->getIsInRewardStage(); }, 30);
    // Three steps, after 30, 60 and 90 of the 100 tiles, on top of the 10 that rectifyBlocks goes
    // back to.
    EXPECT_EQ(field->getCurPlayTimes(), 13);
    field->rectifyBlocks();
    EXPECT_EQ(field->getCurPlayTimes(), 10);

    compose(times(100, "c1[LM]"), kEasy, false)->setNewBpm(60);
    // The first field is still alive; without its name, a search by name finds the new one.
    field->setName("");
    const BareField slow;
    autoplay(drive, 17);
    EXPECT_EQ(LevelWordsManager::getInstance()->getProgress(), 1);
}

TEST(TilePlanTest, ColumnsStayInScopeEvenWhenNoneIsAtTheRightDistance) {
    DifficultyModel difficulty;
    EXPECT_FLOAT_EQ(stepColumn(difficulty, 0.5f, 0.5f), 1);
    // 2.5 + 0.4 would leave the scope, so the step goes the other way, to 2.1.
    EXPECT_FLOAT_EQ(stepColumn(difficulty, 2.5f, 0.4f), 2.1f);

    difficulty.setIntervalMin(0.5f);
    difficulty.setIntervalMax(1);
    for (int i = 0; i < 50; ++i) EXPECT_NEAR(drawColumn(difficulty, 0.5f), 1.25f, 0.25f);

    difficulty.setIntervalMin(5);
    difficulty.setIntervalMax(6);
    const float column = drawColumn(difficulty, 1);
    EXPECT_TRUE(column == 0.5f || column == 2.5f);
}

TEST(TilePlanTest, TheEndlessLapGainsSpeedFromTheSecondLapOn) {
    EXPECT_EQ(endlessSpeedGain(89, 50, 100), 0);
    // 150 tiles at 100 a lap is half way through the second lap.
    EXPECT_NEAR(endlessSpeedGain(89, 150, 100), 0.225, 0.001);
    EXPECT_NEAR(endlessSpeedGain(150, 200, 100), 0.3, 0.001);
}

}  // namespace
