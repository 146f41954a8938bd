/*
 * Plays the boss fight with real taps: an intro in which hits do not count, a clock of eight
 * seconds, up to 45 hits, and a reward view whose buttons pay and lead to the next scene. The
 * helpers build on each other: open() shows the scene, tapBoss() hits, and reachReward() runs both
 * and waits for the reward. Player, songs and records are shared singletons, so a song that a test
 * starts must be finished before another can start. Payment tests hold the coins at 0 beforehand,
 * so the balance at the end is the payment itself.
 */
#include "rewards/BossScene.h"

#include <gmock/gmock.h>

#include "gamescene/GameScene.h"
#include "home/HomeScene.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"
#include "support/Hammer.h"
#include "ui/Package.h"

namespace {

constexpr int kSong = 2001;
/// A little longer than the intro of the package.
constexpr double kIntro = 1.6;

class BossSceneTest : public GameTest {
protected:
    BossSceneTest() { player.setGoldNum(0); }

    // The type decides where the reward's buttons lead, and it is set before the scene is shown. A
    // failed assertion leaves only this helper; the calling test runs on.
    void open(int type = GameScene::kExitHome) {
        BossScene* scene = BossScene::create();
        ASSERT_NE(scene, nullptr);
        scene->setType(type);
        showScene(scene);
    }
    void tapBoss(int taps) {
        // The taps go to a fixed point above the centre and not to a named node, so they can also
        // be sent after the boss has fallen or while the reward covers it.
        for (int i = 0; i < taps; ++i) drive.tap(winSize().center() + Vec2(0, 60));
    }
    /// Opens the scene, lets the intro end and hits the boss; then waits for the reward's pop-in.
    void reachReward(int taps, int type = GameScene::kExitHome) {
        open(type);
        drive.wait(kIntro);
        tapBoss(taps);
        // Twelve seconds cover the whole clock, so this also works with too few taps to fell the
        // boss.
        drive.until("comBossRewardView", 12);
        drive.wait(0.5);
    }
    /// The song of the game before the boss, finished.
    void playedSong(int songId = kSong) {
        ASSERT_TRUE(records.startGamePlay(songId, false, false));
        // Without this the song would still count as playing, and the next startGamePlay() would
        // be refused.
        records.finishGamePlay(0, 0);
    }

    // The cast is to a reference, so a node of another type throws instead of being read as text.
    std::string text(std::string_view name) const { return dynamic_cast<ui::Text&>(*drive.expect(name)).getText(); }
    static ui::Component& boss() { return *dynamic_cast<ui::Loader&>(*Finder::find("loadBoss")).getComponent(); }
    static int look() { return boss().getController("c1")->getSelectedIndex(); }
    static Color barColor() { return Finder::find("progress > bar")->getColor(); }
    static float hpShown() { return dynamic_cast<ui::ProgressBar&>(*Finder::find("progress")).getValue(); }

    GameData& player = *GameData::getInstance();
    SongRecordManager& records = *SongRecordManager::getInstance();
};

TEST_F(BossSceneTest, TheClockWaitsForTheIntroAndItsTapsCountForNothing) {
    open();
    EXPECT_EQ(Audio::getMusicPath(), "boss/bg.mp3");
    EXPECT_EQ(text("textTap"), "Tap as fast as you can!");
    drive.wait(0.3);
    tapBoss(3);
    // With the 0.3 seconds before the taps this makes about 1.2, which is still inside the intro:
    // clock, count and bar must be untouched.
    drive.wait(0.9);
    EXPECT_EQ(text("textBoss"), "08:00");
    EXPECT_EQ(text("comBossIconNum > textNum"), "0");
    EXPECT_EQ(hpShown(), 100);

    drive.wait(0.5);
    const std::string started = text("textBoss");
    // Comparing text is enough here, because both fields of the clock have two digits: "07:80"
    // sorts before "08:00".
    EXPECT_LT(started, "08:00");
    tapBoss(2);
    EXPECT_EQ(text("comBossIconNum > textNum"), "2");
    // The bar shows what is left of 45 hits in percent: after 2 hits 43 remain, about 95.6.
    EXPECT_FLOAT_EQ(hpShown(), 43.0f / 45 * 100);
}

TEST_F(BossSceneTest, EveryFifteenthHitChangesTheBossAndTheLastOneFellsIt) {
    open();
    drive.wait(kIntro);
    const Color cyan(44, 203, 255), purple(222, 0, 255), pink(255, 66, 130);
    EXPECT_EQ(look(), 0);
    EXPECT_EQ(barColor(), cyan);

    for (int hit = 1; hit <= 45; ++hit) {
        tapBoss(1);
        // The hit that completes fifteen already brings the new look: 14 still gives 0, 15 gives
        // 1, 29 gives 1 and 30 gives 2. Hit 45 fells the boss and leaves the last look in place.
        const int expectedLook = hit < 15 ? 0 : hit < 30 ? 1 : 2;
        EXPECT_EQ(look(), expectedLook) << hit;
        EXPECT_EQ(barColor(), hit < 15 ? cyan : hit < 30 ? purple : pink) << hit;
    }
    // The clock stops where the boss fell, and the reward waits for the fall.
    const std::string stopped = text("textBoss");
    EXPECT_NE(stopped, "00:00");
    drive.expectNot("comBossRewardView");
    // Taps on the fallen boss must not raise the count above 45, since the reward pays a coin for
    // each hit.
    tapBoss(5);
    EXPECT_EQ(text("comBossIconNum > textNum"), "45");

    drive.until("comBossRewardView", 3);
    drive.wait(0.5);
    EXPECT_EQ(text("textBoss"), stopped);
    EXPECT_EQ(text("comMiddle > textNum"), "+45");
    EXPECT_EQ(text("textTitle"), "You won");
    EXPECT_EQ(text("textTip"), "A coin for every hit!");
    EXPECT_EQ(text("btnAd > title"), "Get x3");
    EXPECT_FALSE(drive.expect("mTopBarLayer") == nullptr);
}

TEST_F(BossSceneTest, WhenTheTimeRunsOutItPaysWhatWasHit) {
    // No hits at all is a valid end too: the reward still opens and shows "+0".
    for (const int taps : {0, 7}) {
        reachReward(taps);
        EXPECT_EQ(text("textBoss"), "00:00");
        EXPECT_EQ(text("comMiddle > textNum"), "+" + std::to_string(taps));
        // The reward is up by now, so these taps must not be added to the hits that it pays.
        tapBoss(3);
        EXPECT_EQ(text("comBossIconNum > textNum"), std::to_string(taps));
    }
}

TEST_F(BossSceneTest, WithoutAnIntroTheCountStartsAtOnce) {
    // A package whose screen has no intro, read before the real one.
    TemporaryFolder folder;
    std::string changed = Files::read("ui/boss.xml", Files::kTextLimit).value_or("");
    // The pattern runs on into the first track so that it picks out the intro and not another
    // transition named t0. If the package's layout changes, the assertion below stops the test
    // before it replaces anything.
    const std::string intro = "<transition name=\"t0\">\n      <track target=\"warning\"";
    ASSERT_NE(changed.find(intro), std::string::npos);
    changed.replace(changed.find(intro), intro.size(), "<transition name=\"gone\">\n      <track target=\"warning\"");
    ASSERT_TRUE(Files::write(folder.path() + "ui/boss.xml", changed));
    // The search path is global, so it is set back at the end; otherwise later tests would read
    // the changed screen.
    Files::setFirstSearchPath(folder.path());

    open();
    tapBoss(4);
    EXPECT_EQ(text("comBossIconNum > textNum"), "4");
    // With no intro before it, the clock of eight seconds has to end within this limit.
    drive.until("comBossRewardView", 9);
    Files::setFirstSearchPath("");
}

/// Each button pays once however often it is pressed, and a watched video pays three times as much.
TEST_F(BossSceneTest, EachWayOutPaysOnce) {
    struct Case {
        const char* button;
        int videoResult;
        int coins;
    };
    // Twelve hits are worth 12 coins and a rewarded video makes them 36. A failed video still
    // leads on and pays the plain 12.
    for (const auto& [button, videoResult, coins] :
         {Case{"btnGet", 0, 12}, Case{"btnClose", 0, 12}, Case{"btnAd", GameData::kVideoRewarded, 36},
          Case{"btnAd", GameData::kVideoFailed, 12}}) {
        player.setGoldNum(0);
        reachReward(12);
        drive.tap(button);
        // The plain buttons carry 0 here, so no video result is sent for them.
        if (videoResult) player.setVideoCallbackNum(videoResult);
        hammer(drive, button, 30);
        ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; })) << button;
        // The balance is read a second after the change of scene, so that a late second payment
        // would show.
        drive.wait(1);
        EXPECT_EQ(player.getGoldNum(), coins) << button << " " << videoResult;
    }
}

TEST_F(BossSceneTest, ItLeadsWhereThePlayerAskedAndHomeWhenTheSongIsRefused) {
    playedSong();
    // This can be worked out once, because each round below finishes the same song before it meets
    // the boss.
    const int next = records.getNextSong(kSong, true, true)->getID();
    struct Case {
        int type;
        bool refused;
        int song;
    };
    for (const auto& [type, refused, song] :
         {Case{GameScene::kExitReplay, false, kSong}, Case{GameScene::kExitNextSong, false, next},
          Case{GameScene::kExitHome, false, 0}, Case{GameScene::kExitReplay, true, 0},
          Case{GameScene::kExitNextSong, true, 0}}) {
        playedSong();
        // A song still marked as playing is refused.
        if (refused) {
            ASSERT_TRUE(records.startGamePlay(kSong, false, false));
        }
        reachReward(0, type);
        drive.tap("btnGet");
        ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<BossScene*>(runningScene()) == nullptr; })) << type;
        drive.wait(0.5);
        if (song) {
            ASSERT_NE(dynamic_cast<GameScene*>(runningScene()), nullptr) << type;
            EXPECT_EQ(SongManager::getInstance()->getCurSongID(), song);
            EXPECT_EQ(player.songEnterType, type == GameScene::kExitReplay ? "replay" : "next");
            // The scene has started a song of its own. It must end here, or playedSong() would be
            // refused in the next round.
            records.finishGamePlay(0, 0);
        } else {
            EXPECT_NE(dynamic_cast<HomeScene*>(runningScene()), nullptr) << type << refused;
            // In the refused cases this ends the song that was left playing on purpose.
            records.finishGamePlay(0, 0);
        }
    }
}

TEST_F(BossSceneTest, WithoutANextSongTheSongBeforeIsStillLeftBehind) {
    playedSong();
    // With no current record there is nothing from which a next song could follow, so the way out
    // has to be home.
    records.setCurPlaySong(nullptr);
    player.setIsTrySong(true);
    player.setIsRePlayRIFinish(true);
    reachReward(0, GameScene::kExitNextSong);
    JavaVm::get().record();
    drive.tap("btnGet");
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    // The flags of the old song must be cleared and the click reported even though no new song
    // opens.
    EXPECT_FALSE(player.getIsTrySong());
    EXPECT_FALSE(player.getIsRePlayRIFinish());
    const std::string file = SongManager::getInstance()->getSong()->getFileName();
    EXPECT_THAT(JavaVm::get().takeCalls("trackSingleEvent"),
                testing::Contains(fmt::format("trackSingleEvent(ENDPAGE_NEXT_CLICK, SONG_NAME_0914, {})", file)));
}

}  // namespace
