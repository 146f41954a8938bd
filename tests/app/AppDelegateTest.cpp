/*
 * Checks the app around its launch: screen shapes, scrambled pictures, pausing, upload conditions,
 * device memory, the back key and trouble with the save file. The App tests share one fixture and
 * put the needed state in place before they ask for a result. The SaveTrouble tests instead play
 * several sessions on one folder, so that a later session reads what an earlier one left on disk.
 */
#include <csignal>

#include <sys/resource.h>

#include "app/BackgroundUpload.h"
#include "app/BaseScene.h"
#include "app/CSceneEx.h"
#include "app/DeviceManager.h"
#include "app/GameConfig.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "gui/Kit.h"
#include "io/Files.h"
#include "io/Store.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"
#include "player/GameData.h"
#include "support/GameTest.h"

namespace {

using App = GameTest;

// Replaces the Java method's answer, so a later call overrides an earlier one within the same
// test.
void setMemory(std::int64_t megabytes) {
    JavaVm::get().define(JavaClass::kDevice).constant("getTotalMemory", megabytes);
}

// The base is a parameter so that both scene classes are counted by the same override.
template <class Base>
struct CountingScene : Base {
    void onkeyBack() override { ++backs; }
    int backs = 0;
};

}  // namespace

TEST_F(App, TheDesignGrowsToTheShapeOfTheScreen) {
    struct Case {
        Size frame, design;
        float background, width, height;
    };
    GameConfig::setDesignDeviceSize({720, 1280});
    GameConfig& config = *GameConfig::getInstance();
    // A frame of 1536x2048 is wider than 720:1280, so the height stays 1280 and the width grows to
    // 1280 * 1536 / 2048 = 960, a scale of 960 / 720 = 4/3. A frame of 1080x2400 is taller, so the
    // width stays 720 and the height becomes 720 * 2400 / 1080 = 1600, a scale of 1.25. The third
    // has the design's own shape and leaves everything at 1.
    for (const Case& c : {Case{{1536, 2048}, {960, 1280}, 4 / 3.0f, 4 / 3.0f, 0.75f},
                          Case{{1080, 2400}, {720, 1600}, 1.25f, 1, 1.25f}, Case{{1080, 1920}, {720, 1280}, 1, 1, 1}}) {
        Director::get().setFrameSize(c.frame);
        // All cases use the one shared config, so its data is computed again after each new frame
        // size.
        config.initData();
        GameConfig::adpativeScreen();
        EXPECT_FLOAT_EQ(winSize().width, c.design.width);
        EXPECT_FLOAT_EQ(winSize().height, c.design.height);
        EXPECT_FLOAT_EQ(config.getBgScale(), c.background);
        EXPECT_FLOAT_EQ(config.getDesignWScale(), c.width);
        EXPECT_FLOAT_EQ(config.getDesignHScale(), c.height);
    }
}

TEST_F(App, AScrambledPictureLoadsAfterTheLaunch) {
    std::string content = Files::read("mask9.png", Files::kPictureLimit).value();
    // XOR with the same key undoes itself, so this loop produces what the decoder reverses. The
    // marker is appended unscrambled, because the decoder looks for it as plain text.
    for (char& byte : content) byte = static_cast<char>(byte ^ runtime.getSettings().assetKey);
    const std::string path = saveFolder.path() + "scrambled.png";
    Files::write(path, content + "dataencrypto");

    drive.launch();
    EXPECT_EQ(vkr_CreateSprite(path)->getContentSize(), vkr_CreateSprite("mask9.png")->getContentSize());
}

TEST_F(App, TimeStandsStillInTheBackgroundAndTheReturnStopsPlay) {
    drive.launch();
    showScene(Scene::create());
    int stops = 0;
    bool fired = false;
    runningScene()->observe(notice::kStopGame, [&] { ++stops; });
    // The timer needs 1 second of running time. The 2 seconds in the background would be enough if
    // they counted; after the return 0.5 is too little, and 0.5 + 0.6 = 1.1 fires it.
    runAfter(runningScene(), 1, [&] { fired = true; });

    runtime.enterBackground();
    drive.wait(2);
    // The notice belongs to the return, not to the departure.
    EXPECT_EQ(stops, 0);
    runtime.enterForeground();
    drive.wait(0.5);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fired);
    drive.wait(0.6);
    EXPECT_TRUE(fired);
}

TEST_F(App, ABackgroundUploadNeedsEveryCondition) {
    // The defaults meet every condition, and each check below them spoils a single one. The limits
    // are exact: 30 seconds pass and 29 do not, 2049 megabytes pass and 2048 do not.
    struct Case {
        int secondsAgo = 30;
        const char* playerId = "";
        int memory = 2049;
        bool loggingIn = false;
        bool changed = true;
    };
    const auto isDue = [](const Case& c) {
        GameData::getInstance()->setLastBackgroundSaveDataTime(Clock::nowSeconds() - c.secondsAgo);
        GameData::getInstance()->setHasDataChanged(c.changed);
        setMemory(c.memory);
        return isBackgroundUploadDue(c.playerId, c.loggingIn);
    };
    EXPECT_TRUE(isDue({}));
    EXPECT_FALSE(isDue({.secondsAgo = 29}));
    EXPECT_FALSE(isDue({.playerId = "0"}));
    EXPECT_FALSE(isDue({.memory = 2048}));
    EXPECT_FALSE(isDue({.loggingIn = true}));
    EXPECT_FALSE(isDue({.changed = false}));
}

TEST_F(App, LowMemoryIsAskedOnceAndAMissingAnswerIsAnOrdinaryDevice) {
    for (const int megabytes : {1000, 1001}) {
        // A new object for each round, because the first answer is remembered.
        DeviceManager device;
        setMemory(megabytes);
        device.isLowMemoryDevice();
        // Asking again would now find 2047 and call the device ordinary, so the round with 1000
        // fails unless the first answer is kept. The two rounds also fix the limit between 1000
        // and 1001.
        setMemory(2047);
        EXPECT_EQ(device.isLowMemoryDevice(), megabytes == 1000);
        EXPECT_FALSE(device.isAllAdGame());
    }
    JavaVm::get().define(JavaClass::kDevice).remove("getTotalMemory");
    DeviceManager device;
    // With no answer from Java the total falls back to 2048, which is enough for isAllAdGame().
    EXPECT_EQ(device.getTotalMemory(), 2048);
    EXPECT_FALSE(device.isLowMemoryDevice());
    EXPECT_TRUE(device.isAllAdGame());
}

TEST_F(App, BackReachesEachKindOfSceneOnce) {
    const RefPtr plain = make<CountingScene<CSceneEx>>();
    const RefPtr packaged = make<CountingScene<BaseScene>>();
    // Each scene is shown twice, so one that registered for the back key on every visit without
    // letting go would be counted too often.
    for (int visit = 0; visit < 2; ++visit) {
        showScene(plain);
        drive.back();
        showScene(packaged);
        drive.back();
    }
    EXPECT_FALSE(plain->getIsActive());
    postNotification(notice::kOnEdgeSwipeRightToLeft);
    // Two back keys and the edge swipe make 3. The swipe reaches this scene although it is no
    // longer active, while the packaged scene on screen ignores it and stays at 2.
    EXPECT_EQ(plain->backs, 3);
    EXPECT_EQ(packaged->backs, 2);
}

/// A player past the first run, whose launch ends on the song list.
void launchToTheSongList(Driver& drive) {
    // These values must be stored before launch(), which picks its path from them.
    Store::setBool("mIsFirstGame", false);
    Store::setInt("mMaxCheckpointNew", 1);
    Store::setBool("IsSignIn", true);
    Store::setInt("mCurDay", 68);
    Store::setString("refresh_slotmachines", "2026_3_10");
    drive.launch();
    drive.until("level14/yinyue2.png", 30);
}

/// A change of coins that cannot be saved shows the notice, and the next change does not show it again.
void expectToldOnce(Driver& drive, const std::string& told) {
    GameData::getInstance()->setGoldNum(321);
    drive.until(told, 2);
    // The first notice has to be gone before the second change, or expectNot() would find the old
    // one.
    drive.untilGone(told, 10);
    GameData::getInstance()->setGoldNum(322);
    drive.wait(2);
    drive.expectNot(told);
}

TEST(SaveTrouble, AFullDiskIsToldOnceAndPlayGoesOnUntilTheSaveTakesWritesAgain) {
    const auto limitFiles = [](rlim_t bytes) {
        // Only the soft limit changes; an ordinary process could not raise a lowered hard limit
        // again.
        const rlimit limit{bytes, RLIM_INFINITY};
        // By default this signal ends the process. When it is ignored, a write past the limit
        // fails with an error that the game can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const TemporaryFolder save;
    playSession(save, [&](Driver& drive) {
        launchToTheSongList(drive);
        // Set after the launch, so that the launch itself can still write its save.
        limitFiles(64);
        expectToldOnce(drive, getLocalString("save_full"));
        limitFiles(RLIM_INFINITY);
        drive.wait(1);
        EXPECT_EQ(Store::trouble(), Store::Trouble::none);
    });
    // 322 was set while nothing could be written, so finding it here proves that the change was
    // kept and saved later.
    playSession(save, [](Driver&) { EXPECT_EQ(GameData::getInstance()->getGoldNum(), 322); });
}

TEST(SaveTrouble, ASaveRestoredWhileTheGameRunsIsToldOnceAndKeptAsItWasRestored) {
    const TemporaryFolder save;
    const std::string file = save.path() + "save.db";
    playSession(save, [](Driver&) { GameData::getInstance()->setGoldNum(100); });
    // Read between two sessions, when no game has the file open.
    const std::string backup = Files::read(file, Files::kTextLimit).value_or("");
    playSession(save, [&](Driver& drive) {
        launchToTheSongList(drive);
        Files::write(save.path() + "restored.db", backup);
        // The rename puts a different file at the path in one step, while the running game still
        // holds the old one open.
        Files::rename(save.path() + "restored.db", file);
        expectToldOnce(drive, getLocalString("save_replaced"));
        // Unlike a full disk, this state does not clear: the session stays detached from the
        // restored file.
        EXPECT_EQ(Store::trouble(), Store::Trouble::replaced);
    });
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(Files::read(file, Files::kTextLimit) == backup) << "the restored save is changed";
    // A write-ahead log left behind could be applied to the restored save when it is next opened.
    EXPECT_FALSE(Files::exists(file + "-wal"));
    playSession(save, [](Driver&) { EXPECT_EQ(GameData::getInstance()->getGoldNum(), 100); });
}
