// Starting, pausing, and the ways in which a run ends.
#include "FieldTest.h"
#include "app/Names.h"
#include "gameplay/Hazard.h"
#include "io/Audio.h"
#include "java/JavaVm.h"

namespace {

class FieldRun : public FieldTest {};

TEST_F(FieldRun, StartsOnceAndOnlyAboveTheLowBand) {
    compose(times(8, "f[LM]"), kNormal);
    const BareField field;
    // Recording must begin before the touch, or the start's events would be missed.
    JavaVm::get().record();
    drive.tap(Vec2(360, 255));
    EXPECT_FALSE(field->getIsStarted());

    touch();
    touch();
    EXPECT_EQ(field.starts, 1);
    EXPECT_EQ(Audio::getMusicPath(), "cv/2000.mp3");
    const std::string events = fmt::format("{}", fmt::join(JavaVm::get().takeCalls("track"), " "));
    EXPECT_TRUE(events.find("SONG_GAMEPLAY_NORMAL_2000") != events.npos && events.find(";NOMAL;1;1;1") != events.npos)
        << events;

    drive.drag({360, 100}, {380, 100}, 0.1);
    // The sight moves 1.3 times as far as the finger: 20 pixels become 26.
    EXPECT_NEAR(field->getSight()->getPositionX(), 360 + 20 * 1.3f, 0.01);
    drive.drag({700, 400}, {0, 400}, 0.1);
    // The second drag asks for 910 pixels to the left, from 386, and stops where the sight's left
    // side meets the edge.
    EXPECT_EQ(field->getSight()->getPositionX(), field->getSight()->getWidth() / 2);
}

TEST_F(FieldRun, RefusesToStartWithoutASongAndSurvivesAZeroTempo) {
    {
        const BareField field(BareField::kHomeStage, 10);
        touch();
        EXPECT_FALSE(field->getIsStarted());
    }
    SongModel* song = compose("f[LM],f[LM]", kNormal);
    // compose has set both values, so they are cleared after it and before the field is built. A
    // count of 0 becomes 100.
    song->setBPM(0);
    song->setTilesNum(0);
    const BareField field;
    EXPECT_EQ(field->getTilesNum(), 100);
    touch();
    waitFor([&] { return field->getCurScore() == 2; });
}

TEST_F(FieldRun, FetchesAMissingSongAndThenWaitsForATouch) {
    data.setIsFirstGame(false);
    SongManager::getInstance()->loadSong(2009);
    const BareField field;
    touch();
    waitFor([&] { return field.starts == 1; });
    // The first touch counts as a start but only fetches the song; when the download is gone the
    // run waits for a second touch.
    drive.untilGone(nodeName::kDownload);
    EXPECT_FALSE(field->getIsStarted() || Audio::isMusicPlaying());
    touch();
    EXPECT_TRUE(Audio::isMusicPlaying() && Audio::getMusicPath().ends_with("mp3/2009.mp3"));
}

TEST_F(FieldRun, PauseHoldsRowsAndMusicUntilTheNextTouch) {
    compose(times(20, "f[LM]"), kEasy);
    const BareField field;
    touch();
    drive.wait(1);
    drive.tap("mBackBtn");
    const float y = field->getRows()[0]->getPositionY();
    drive.wait(0.5);
    drive.tap("Continue");
    // Continue only closes the panel. Rows and music hold for this half second and go on with the
    // touch below.
    drive.wait(0.5);
    drive.expectNot(nodeName::kBgLayer);
    EXPECT_EQ(field->getRows()[0]->getPositionY(), y);
    EXPECT_FALSE(Audio::isMusicPlaying());

    touch();
    EXPECT_LT(field->getRows()[0]->getPositionY(), y);
    EXPECT_NEAR(Audio::getMusicPosition(), field->getPlayTime(), 0.005);

    postNotification(notice::kStopGame);
    EXPECT_FALSE(field->getIsStarted() || Audio::isMusicPlaying());
}

TEST_F(FieldRun, EveryFrameMovesTheRowsByItsOwnTimeHoweverFewUpdatesItHolds) {
    // Without a song heard the rows run on real time. A late frame of 26 ms runs two updates and carries the rest back,
    // so the quick one after it holds none; at 120 frames a second every other frame holds none.
    const struct {
        const char* what;
        std::vector<double> frames;
    } cases[] = {
        {"after a late frame", {0.026, 0.004, 1.0 / 60, 0.030, 0.003, 0.005}},
        {"at 120 Hz", std::vector<double>(8, 1.0 / 120)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        compose(times(40, "f[LM]"), kEasy);
        const BareField field;
        touch();
        drive.wait(0.5);
        for (const double seconds : c.frames) {
            // The newest row is the farthest from the line, so it stays on the field for the whole
            // frame.
            const BlockRow& newest = *field->getRows().back();
            const double speed = data.getBlockMoveSpeed() * newest.getBlocksFromMultiple();
            const double time = field->getPlayTime();
            const float y = newest.getPositionY();
            runtime.runFrame(seconds);
            // Time passes even in a frame without an update: 0.004 seconds count in full, and at
            // 1280 pixels a second the rows move 5.12.
            EXPECT_NEAR(field->getPlayTime() - time, seconds, 1e-6) << seconds;
            EXPECT_NEAR(y - newest.getPositionY(), speed * seconds, 0.01) << seconds;
        }
    }
}

TEST_F(FieldRun, TheGuideReturnsOnlyWhenTheFingerStaysAway) {
    compose(times(20, "f[LM]"), kEasy);
    const BareField field;
    const Node* guide = field->getChildByName(nodeName::kGuideBg);
    touch();
    // Unlike a tap this holds the finger down, so two seconds without movement must not bring the
    // guide back.
    Input::touchBegan({360, 400});
    drive.wait(2);
    EXPECT_EQ(guide->getOpacity(), 0);
    Input::touchEnded({360, 400});
    drive.wait(2);
    EXPECT_EQ(guide->getOpacity(), 255);
}

TEST_F(FieldRun, NormalRankEarnsSixStarsOverTwoLapsThatSpeedUp) {
    compose(times(24, "f[LM]"), kNormal);
    const BareField field;
    touch();
    waitFor([&] { return field->getStarCount() == 6; }, 40);
    EXPECT_GT(field->getRows().back()->getBlocksFromMultiple(), 1.1f);
    drive.wait(1);
    // The play time starts anew with each lap, so a value below 1 shows that the next one has
    // replaced the second.
    EXPECT_LT(field->getPlayTime(), 1) << "the third lap follows at once";
    EXPECT_EQ(field.finishes + field.deaths, 0);
}

TEST_F(FieldRun, APauseInTheRewardStageDoesNotStartTheLapTwice) {
    compose(times(6, "f[LM]"), kNormal);
    const BareField field;
    touch();
    waitFor([&] { return field->getIsInRewardStage(); });
    drive.wait(2);
    postNotification(notice::kStopGame);
    touch();
    // A touch after the stop goes on with the reward stage and must not lay out rows.
    EXPECT_TRUE(field->getIsInRewardStage() && field->getRows().empty());

    field->onZtCallback();
    waitFor([&] { return !field->getIsInRewardStage(); });
    drive.wait(1);
    EXPECT_EQ(field->getPlayTime(), 0) << "the lap waits behind the pause panel";
    drive.tap("Continue");
    touch();
    EXPECT_TRUE(Audio::isMusicPlaying());
    // Six rows are one lap's worth; a lap started twice could leave twelve.
    EXPECT_EQ(field->getRows().size(), 6u);
}

TEST_F(FieldRun, GivingUpInTheRewardStageEndsIt) {
    compose(times(6, "f[LM]"), kEasy);
    const BareField field;
    touch();
    waitFor([&] { return field->getIsInRewardStage(); });
    drive.wait(2);
    field->onZtCallback();
    drive.wait(0.3);
    drive.tap("Give up");
    touch();
    EXPECT_FALSE(Audio::isMusicPlaying());
    // Long enough for the reward stage to have run out by itself, so a finish that was still
    // pending would show.
    drive.wait(8);
    EXPECT_EQ(field.exits, 1);
    EXPECT_EQ(field.finishes, 0);
}

TEST_F(FieldRun, AChartThatIsShortOfItsCountStillEndsOnce) {
    // Set after compose, which counts the four real tiles. Four of 100 are too few for a star, and
    // the end has to come from the chart running out.
    compose(times(4, "f[LM]"), kHard)->setTilesNum(100);
    const BareField field;
    touch();
    drive.wait(14);
    EXPECT_EQ(field->getStarCount(), 0);
    EXPECT_EQ(field.finishes, 1);
}

TEST_F(FieldRun, AHomeStageIsPassedAtItsTargetOrAtTheEndOfItsChart) {
    // The target 5 is met within the 12 tiles; 99 is not, so that stage passes when the chart
    // ends.
    for (const int target : {5, 99}) {
        // Set again for each target, as the pass before has moved the checkpoint to 13 and the
        // other count to 10.
        data.setCurCheckpoint(12);
        data.setBpmNum(0);
        compose(times(12, "f[LM]"), kEasy);
        const BareField field(BareField::kHomeStage, target);
        EXPECT_TRUE(autoplay(drive, 30));
        drive.wait(3);
        drive.expect(nodeName::kPassRewardDialog);
        EXPECT_EQ(data.getCurCheckpoint(), 13);
        EXPECT_EQ(data.getBpmNum(), 10);
        EXPECT_EQ(field.deaths, 0);
    }
}

TEST_F(FieldRun, TheFirstCheckpointHasNoHazardsAndNoWayToLose) {
    // Every tile is at "b", out of the sight's reach, and is missed, yet the stage is passed.
    compose(times(8, "b[KL]"), kEasy);
    data.setIsFirstGame(true);
    const BareField field(BareField::kNewCheckpoint);
    drive.expectNot("mBackBtn");
    touch();
    drive.wait(1);
    EXPECT_TRUE(field->getHazards().empty());
    waitFor([&] { return field.passes == 1; });
}

}  // namespace
