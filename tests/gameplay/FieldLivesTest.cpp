/*
 * Plays short charts on a bare field and checks what a miss, a meteor, a revive and a bonus do to
 * the lives. Each run follows one order: set the gun, delay or stage in the shared game data,
 * compose the chart, build the field, then start it. The starting touch leaves the sight in the
 * middle, so tiles at "f" are hit and tiles at "b" are missed without any steering.
 */
#include <algorithm>
#include <map>

#include "FieldTest.h"
#include "app/Names.h"
#include "gameplay/Hazard.h"
#include "songs/CheckpointNewModel.h"
#include "songs/GunModel.h"

namespace {

class FieldLives : public FieldTest {
protected:
    void equipPerk(int perk) {
        // Takes the first gun in the list whose getGunTap equals the perk. Some gun must have it,
        // because the result of the search is dereferenced directly.
        const auto& guns = SongManager::getInstance()->getGunList();
        data.setCurGun((*std::ranges::find(guns, perk, &GunModel::getGunTap))->getGunId());
    }
};

TEST_F(FieldLives, ARunWithoutInputLosesOneLifeASecondAndEnds) {
    compose(times(40, "b[LM]"), kEasy);
    const BareField field;
    touch();
    waitFor([&] { return field->getLifeVal() == 2; });
    // Short of the second after which the next miss costs a life. Tiles pass 0, 0.25, 0.5 and 0.75
    // seconds after the first loss, which makes the four points below.
    drive.wait(0.9);
    EXPECT_EQ(field->getLifeVal(), 2);
    EXPECT_EQ(field->getCurScore(), 4) << "missed tiles still score";
    drive.expect("level4/yxy_ic_1.png");

    waitFor([&] { return field->getIsGameOver(); }, 2);
    field->onZtCallback();
    drive.expectNot(nodeName::kBgLayer);
    drive.wait(0.9);
    EXPECT_EQ(field.deaths, 0);
    drive.wait(2);
    EXPECT_EQ(field.deaths, 1);
}

TEST_F(FieldLives, RanksAndPerksDecideHowManyMissesARunTakes) {
    const struct {
        Rank rank;
        int perk, misses, scorePerTile = 1;
    } cases[] = {{kHard, 0, 3},   {kNormal, 0, 1}, {kNormal, 1, 1}, {kNormal, 2, 2},    {kExpert, 1, 2},
                 {kExpert, 2, 1}, {kExpert, 3, 1}, {kEasy, 4, 4},   {kNormal, 5, 1, 2}, {kExpert, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("rank {}, perk {}", static_cast<int>(c.rank), c.perk));
        equipPerk(c.perk);
        // The rest after each "b" keeps the misses far enough apart for each to cost a life. With
        // three misses the count below is one hit plus two misses.
        compose("f[LM]," + times(12, "b[LM],mute[I]"), c.rank);
        const BareField field;
        touch();
        waitFor([&] { return field->getIsGameOver(); });
        // The hit counts as played, and the last miss does not.
        EXPECT_EQ(field->getCurPlayedBlockCount(), c.misses);
        EXPECT_EQ(field->getCurScore(), c.misses * c.scorePerTile);
    }
}

TEST_F(FieldLives, RowsStayOnTheirNotesAfterEveryMiss) {
    data.setCheckTime(0);
    // The sight stays over "f": both tiles at "b" are missed, more than a second apart, so each costs a life.
    compose("b[LM]," + times(8, "f[LM]") + ",b[LM]," + times(16, "f[LM]"), kEasy);
    const BareField field;
    touch();
    // When each row's bottom edge will reach the line, from where it is first seen; by row.
    std::map<int, double> arrivals;
    waitFor([&] {
        for (const BlockRow* row : field->getRows()) {
            if (arrivals.contains(row->getBlockRowIndex())) continue;
            const double speed = data.getBlockMoveSpeed() * row->getBlocksFromMultiple();
            // Distance over speed is the time left: at 1280 pixels a second a row 640 above the
            // line arrives in half a second.
            arrivals[row->getBlockRowIndex()] =
                field->getPlayTime() + (row->getPositionY() - field->getLineHeight()) / speed;
        }
        // 1 + 8 + 1 + 16 tiles make the 26 rows.
        return arrivals.size() == 26 && field->getRows().empty();
    });
    EXPECT_EQ(field->getLifeVal(), 1);
    // A tile every quarter of a second: each row keeps the first one's distance from its note.
    const auto& [first, firstArrival] = *arrivals.begin();
    for (const auto& [row, arrival] : arrivals) {
        EXPECT_NEAR(arrival - 0.25 * (row - first), firstArrival, 0.001) << "row " << row - first;
    }
}

TEST_F(FieldLives, AReviveGivesOneLifeAndBringsTheTilesInSightUnderTheSight) {
    compose(times(20, "b[LM]"), kNormal);
    const BareField field;
    touch();
    waitFor([&] { return field.deaths == 1; });
    field->rectifyBlocks();
    field->reliveGame(true);
    EXPECT_EQ(field->getLifeVal(), 1);
    drive.expect(nodeName::kTouchPrompt);

    touch();
    waitFor([&] { return field.deaths == 2; });
    // Every tile of the chart is at "b", out of reach, so the tiles played since are the ones the
    // revive moved. The miss that ends the run is not counted.
    EXPECT_EQ(field->getCurPlayedBlockCount(), 5);
}

TEST_F(FieldLives, BonusLivesStartTheRunAndALostOneFallsOnceInALongRest) {
    compose("b[LM]," + times(12, "f[LM]") + ",mute[HI],mute[HI],f[LM],mute[HI],mute[HI],f[LM]", kEasy);
    const BareField field;
    postNotification(notice::kChangeLifeNotification);
    EXPECT_TRUE(field->getIsStarted());
    EXPECT_EQ(field->getLifeVal(), 5);

    waitFor([&] { return !field->getFallingCoins().empty(); });
    EXPECT_EQ(field->getLifeVal(), 4);
    EXPECT_EQ(field->getFallingLives().size(), 1u);
    Autoplayer player;
    waitFor([&] { return player.act(), field.coins == 1; }, 30);
    EXPECT_EQ(field->getLifeVal(), 5);
    drive.expectNot("level4/yxy_ic_1.png");
}

TEST_F(FieldLives, AMeteorCostsALifeUnlessTheGunShieldsIt) {
    data.setMaxCheckpointNew(1);
    CheckpointNewModel* stage = SongManager::getInstance()->getCheckpointNewListId(0);
    stage->setCheckpointLevel1(1);
    stage->setCheckpointTimeMin1(2);
    stage->setCheckpointTimeMax1(2);

    for (const auto& [perk, strikes] : {std::pair(0, 1), {4, 2}, {3, 0}}) {
        equipPerk(perk);
        compose("mute[HI],mute[HI],mute[HI],f[LM]", kEasy);
        const BareField field(BareField::kNewCheckpoint);
        touch();
        const auto standInTheWay = [&] {
            for (const Hazard* meteor : field->getHazards()) field->getSight()->setPositionX(meteor->getPositionX());
            return field->getIsGameOver();
        };
        const bool isLost = drive.waitUntil(standInTheWay, 9);
        // A meteor comes every two seconds, so an end at 2.7 seconds gives 1 strike and one at 4.7
        // gives 2. The chart's rests outlast the nine seconds, so no tile can take the life.
        EXPECT_EQ(isLost ? static_cast<int>(field->getPlayTime() / 2) : 0, strikes) << "perk " << perk;
    }
}

}  // namespace
