/*
 * Puts single song rows into a scene and checks what they show, how their songs are unlocked and
 * started, and how downloads, previews and time locks run beside them. A row from showRow()
 * reports a start through a callback that adds the current song's ID to a list, so tests see which
 * songs began and how often. Records are prepared before the row is made or handed to it by
 * updateRecord(), which is also how a row gets reused.
 */
#include "songlist/SongSelectItem.h"

#include "app/Names.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "gui/Place.h"
#include "io/Addresses.h"
#include "io/Audio.h"
#include "io/Http.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songlist/SongRows.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

constexpr int kPackaged = 2000, kOtherPackaged = 2001, kAlwaysOpen = 2087, kServed = 2009;

/// Rows stand as in the game scene, where starting a song leaves the scene in place.
class SongSelectItemTest : public GameTest {
protected:
    SongSelectItemTest() { player->setIsGameScene(true); }

    SongSelectItem* showRow(int songId, float y = 600) {
        auto* row = SongSelectItem::create(song(songId), SongSelectItem::kSize, kSongItemPlain, kSongWayResult);
        // Reads the current song when the callback runs, so the row must have made its song the
        // current one before calling.
        row->setGameSceneCallback([this] { started.push_back(records->getCurPlaySong()->getID()); });
        return put(runningScene(), row, {360, y});
    }

    SongRecordModel* song(int id) const { return records->getRecord(id); }

    // Makes a record that has just an icon type, which is enough for a row to choose its kind.
    static SongRecordModel* special(int iconType) {
        SongRecordModel* record = SongRecordModel::create();
        record->setIconType(iconType);
        return record;
    }

    static void pressHidden(SongSelectItem* row, std::string_view button) {
        // Goes straight to the click handler, because a tap by name needs a button that is shown.
        row->onUnlockClick(row->getChildByName("bg")->getChildByName(button));
    }

    GameData* player = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    std::vector<int> started;
};

TEST_F(SongSelectItemTest, AReusedRowShowsOnlyItsNewKind) {
    // Home comes twice with another kind between, so a part must return as well as vanish. The
    // spacer shows none of the four parts, and type 1 is an ordinary song row with its Start
    // button.
    const std::pair<int, std::string_view> kinds[] = {
        {songRow::kHome, "bgArmature"}, {songRow::kCoinVideo, "videoItemBg"}, {songRow::kHome, "bgArmature"},
        {songRow::kEndSpacer, ""},      {songRow::kAddSongs, "Jia"},          {1, "Start"}};
    SongSelectItem* row = showRow(kPackaged);
    for (const auto& [iconType, shown] : kinds) {
        row->updateRecord(special(iconType));
        for (const char* part : {"bgArmature", "videoItemBg", "Jia", "Start"}) {
            EXPECT_EQ(Finder::find(part) != nullptr, part == shown) << part << " in " << iconType;
        }
    }
}

TEST_F(SongSelectItemTest, StartUnlocksAndPlaysOnceForTwoQuickPresses) {
    song(kPackaged)->setIsLock(2);
    // The score stays hidden while the song is locked and appears once Start has opened it.
    song(kPackaged)->setAllBestScore(4321);
    showRow(kPackaged);
    drive.expectNot("4321");
    JavaVm::get().record();

    // The place is taken once and tapped twice, so that the second press does not depend on what
    // the button has become after the first.
    const Vec2 button = drive.expect("Start")->getWorldBounds().center();
    drive.tap(button);
    drive.tap(button);
    EXPECT_EQ(started, std::vector{kPackaged});
    // One event for two presses shows that the second was dropped before it could be counted.
    EXPECT_EQ(JavaVm::get().takeCalls("trackEvent(SONG"),
              std::vector<std::string>{"trackEvent(SONG_PLAY_CLICK_END_2000)"});
    drive.expect("Play");
    drive.expect("4321");
    EXPECT_TRUE(player->getBoolForKey("NewSongUnlock2000"));
}

TEST_F(SongSelectItemTest, ATouchableBackgroundDoesNotTakeThePressFromStart) {
    showRow(kAlwaysOpen);
    // The title lies on the background, where a press must start nothing. Start has to work all
    // the same.
    drive.tap("title");
    EXPECT_TRUE(started.empty());
    drive.tap("Start");
    EXPECT_EQ(started, std::vector{kAlwaysOpen});
}

TEST_F(SongSelectItemTest, ADownloadStartsItsOwnSongAfterTheRowIsReused) {
    SongSelectItem* row = showRow(kServed);
    row->onClickStartBtn();
    drive.expect(nodeName::kDownload);
    // The row now stands for song 2000 while 2009 is still loading. The end of the download has to
    // start 2009, so it cannot go by the record the row holds at that time.
    row->updateRecord(song(kPackaged));
    drive.untilGone(nodeName::kDownload);
    EXPECT_EQ(started, std::vector{kServed});
}

TEST_F(SongSelectItemTest, ADownloadOutlivesItsRow) {
    SongSelectItem* row = showRow(kServed);
    row->onClickStartBtn();
    row->removeFromParent();
    // Drops the references still held by the pool, so the download ends without its row. The file
    // is stored, but no song starts. The row pointer must not be used from here on.
    Ref::drainPool();
    drive.untilGone(nodeName::kDownload);
    EXPECT_FALSE(player->IsNeedDownLoad(kServed));
    EXPECT_FALSE(records->getIsGamePlaying());
}

TEST_F(SongSelectItemTest, CoinsUnlockOnlyWhenTheyCoverThePrice) {
    song(kPackaged)->setIsLock(2);
    SongSelectItem* row = showRow(kPackaged);
    player->adSwitch = false;
    // One coin short of the price, so the press must leave the song locked. The coin added below
    // makes it exact and the purchase ends at 0.
    player->setGoldNum(song(kPackaged)->getUnlockValue() - 1);
    pressHidden(row, "Gold");
    EXPECT_FALSE(song(kPackaged)->isSongUnlock());

    drive.wait(0.3);
    player->gainGold(1);
    pressHidden(row, "Gold");
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(player->songEnterType, "coin");
    EXPECT_EQ(started, std::vector{kPackaged});
}

TEST_F(SongSelectItemTest, VideosUnlockASongOrPayCoins) {
    // With 1 the song is opened by a video. It starts when the video is over, hence the wait.
    song(kPackaged)->setIsLock(1);
    SongSelectItem* row = showRow(kPackaged);
    pressHidden(row, "Video");
    EXPECT_TRUE(drive.waitUntil([&] { return !started.empty(); }));
    EXPECT_TRUE(song(kPackaged)->isSongUnlock());

    // Starts from 0, so that the 100 at the end is the reward of the video alone.
    player->setGoldNum(0);
    row->updateRecord(special(songRow::kCoinVideo));
    drive.tap("CoinVideo");
    EXPECT_TRUE(drive.waitUntil([&] { return player->getGoldNum() == 100; }));
}

TEST_F(SongSelectItemTest, ThePreviewAskedForLastPlaysUntilItIsPressedAgain) {
    showRow(kPackaged, 800);
    showRow(kOtherPackaged, 600);
    drive.tap("mShiTingtBtn#1");
    // Asked for while the first preview may still be on its way. The later request wins, so 2001
    // has to play.
    drive.tap("mShiTingtBtn#2");
    EXPECT_TRUE(drive.waitUntil([] { return Audio::getMusicPath().ends_with("2001r.mp3"); }));
    // Leaves time for the first preview to arrive late and wrongly take over.
    drive.wait(0.5);
    EXPECT_EQ(Finder::findAll("level14/zt.png"), std::vector{Finder::find("mShiTingtBtn#2")});

    drive.tap("level14/zt.png");
    EXPECT_FALSE(Audio::isMusicPlaying());
    drive.expectNot("level14/zt.png");
}

TEST_F(SongSelectItemTest, AFailedPreviewCanBeAskedForAgain) {
    // Set before the tap, so that the request for the preview meets the 404.
    Http::serveLocally(Addresses::get().contentServer, [] { return Http::LocalReply{404, ""}; });
    showRow(kPackaged);
    drive.tap("mShiTingtBtn");
    drive.wait(1);
    drive.expectNot("level14/mb.png");
    // The state is back at absent, from which the preview can be requested again.
    EXPECT_EQ(player->getShiTingId(kPackaged), GameData::kPreviewAbsent);
}

TEST_F(SongSelectItemTest, APendingBadgeLightsOnlyWithItsShow) {
    SongRecordModel* record = song(kPackaged);
    record->setNormalBestTiles(record->getTilesNum());
    // Marks the badge as still to be shown: it stays dark until the notice below, then lights up
    // with an animation that is gone within two seconds.
    record->setIsBadgeShow(3);
    showRow(kPackaged);
    drive.expectNot("level14/level4.png");

    postNotification(notice::kNotifySonglist);
    drive.expect("level14/level4.png > animation/hz_effects2.ExportJson");
    drive.untilGone("animation/hz_effects2.ExportJson", 2);
}

class TimeLockTest : public SongSelectItemTest {
protected:
    SongRecordModel* lockFor(int seconds) {
        // The network's answer has to be in before the lag is read, as the elapsed time is worked
        // out with it.
        player->onHttpRequest();
        drive.waitUntil([&] { return player->getHttpComplete(); });
        const auto elapsed = Clock::nowSeconds() + player->getJetLag() - player->getOpenTime(kPackaged);
        song(kPackaged)->setIsLock(2);
        // The lock counts from the time the song was opened. If that was 100 seconds ago, 60 more
        // seconds need a lock time of 160.
        song(kPackaged)->setLockTime(static_cast<int>(elapsed) + seconds);
        return song(kPackaged);
    }
};

TEST_F(TimeLockTest, CountsDownInTheLargestUnit) {
    SongSelectItem* row = showRow(kPackaged);
    // The largest whole unit is shown and the rest dropped: 86460 seconds are a day and a minute
    // and read 1d, 3660 read 1h, and 59 are left as seconds.
    for (const auto& [seconds, text] : {std::pair(86460, "1d"), {3660, "1h"}, {60, "1m"}, {59, "59s"}}) {
        row->updateRecord(lockFor(seconds));
        drive.expect(text);
    }
}

TEST_F(TimeLockTest, StartSaysPlayUntilTheRowIsRefreshed) {
    // Builds the path from the button to its word in the current language, so the test does not
    // depend on the wording.
    const auto startSays = [](const char* key) { return "Start > " + getLocalString(key); };
    lockFor(3600);
    SongSelectItem* row = showRow(kPackaged);
    drive.expect(startSays("play_Button"));
    drive.expectNot(startSays("unlock_Button"));
    // The same record goes in again, so the refresh alone changes the word from play to unlock.
    row->updateRecord(song(kPackaged));
    drive.expect(startSays("unlock_Button"));
    drive.expectNot(startSays("play_Button"));
}

TEST_F(TimeLockTest, OpensOnlyWithTheNetworksTime) {
    // Comes before the time service is replaced, because it waits for an answer from the working
    // one.
    lockFor(2);
    showRow(kPackaged);
    // Puts in an address that answers 503 and keeps the old one to restore later.
    const std::string service = std::exchange(Addresses::get().timeService, "https://down.invalid/");
    Http::serveLocally(Addresses::get().timeService, [] { return Http::LocalReply{503, ""}; });
    drive.until(nodeName::kTextDialog);
    // The countdown has run out, yet without the network's time the row stays locked at 0s and a
    // dialog comes up.
    drive.expect("0s");

    Addresses::get().timeService = service;
    // Nothing is pressed here: once the service answers again, the row opens the song by itself.
    drive.untilGone("countdown");
    EXPECT_TRUE(song(kPackaged)->isSongUnlock());
}

}  // namespace
