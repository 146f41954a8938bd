/*
 * Opens the song dialog on the game's own records, with either its song pages or its time lock,
 * and checks what taps, previews, likes, purchases and the countdown do. Record fields are set
 * before open(), because that is where the pages get built. Results are read from the callbacks,
 * from the shown nodes and from the player and record singletons, which the dialog shares with the
 * tests.
 */
#include "songlist/LevelDialog.h"

#include "io/Audio.h"
#include "player/GameData.h"
#include "rewards/RewardCoins.h"
#include "songlist/SongDialogTest.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"
#include "support/GameTest.h"

namespace {

constexpr int kServed = 2000, kPackagedPreview = 2087;
// Two days, three hours, four minutes and five seconds, 183845 in total. The four numbers differ,
// so swapped units would show in the text.
constexpr std::int64_t kWait = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;

class LevelDialogTest : public GameTest {
protected:
    LevelDialog* open(int songId, bool timeLock = false) {
        dialog = LevelDialog::create(song(songId));
        show(dialog.get());
        timeLock ? dialog->addBuyLayer() : dialog->addSongLayer();
        return dialog;
    }

    SongRecordModel* song(int id) const { return records->getRecord(id); }

    bool isClosed() const { return !dialog->getParent(); }

    GameData* player = GameData::getInstance();
    SongRecordManager* records = SongRecordManager::getInstance();
    // Keeps the dialog alive after it has left the scene, so that isClosed() can still ask for its
    // parent.
    RefPtr<LevelDialog> dialog;
};

TEST_F(LevelDialogTest, EachPageHandsItsDifficultyToTheOwner) {
    SongRecordModel* record = song(kServed);
    // The 2 together with the closed state gives the hard page a coin button named Gold, with 345
    // as its price.
    record->setHardIsGet(2);
    record->setIsUnlockedHard(false);
    record->setHardUnlockVal(345);
    record->setExpertIsGet(1);
    record->setNormalBestScore(1234);
    // A kind that is neither free, a video nor coins.
    record->setIsGet(3);
    record->setIsUnlcoked(false);
    open(kServed);
    std::vector<std::pair<std::string, int>> picked;
    // The difficulty is read inside the callback, so the dialog must have stored it in the player
    // before it calls.
    dialog->setSongSelectCallback([&](Node* sender, SongRecordModel* chosen) {
        EXPECT_EQ(chosen, record);
        picked.emplace_back(sender->getName(), player->getLevelRankType());
    });
    drive.wait(0.5);
    drive.expect("345");
    drive.expect("Best score: 1234");
    keepShot(drive, "song-detail");

    // From the top: easy, hard, expert, complete.
    drive.tap("Gold");
    drive.tap("Start#1");
    drive.tap("Start#2");
    drive.tap(drive.expect("level7/msxz_bg_4.png")->getChildByTag(250));
    // The numbers do not follow the order of the pages: hard with its coin button gives 1, easy 4,
    // expert 2 and complete 0. The button of the last one has no name and is therefore found by
    // its tag.
    EXPECT_EQ(picked, (std::vector<std::pair<std::string, int>>{{"Gold", 1}, {"Start", 4}, {"Start", 2}, {"", 0}}));
    EXPECT_FALSE(isClosed());
}

TEST_F(LevelDialogTest, ATapOutsideClosesOnlyOnceThePanelIsIn) {
    open(kPackagedPreview);
    const Vec2 outside(360, 60);
    drive.tap(outside);
    EXPECT_FALSE(isClosed());

    drive.wait(0.3);
    // Both pictures belong to the panel, so tapping them must not count as a tap outside.
    drive.tap("level7/msxz_bg_5.png");
    drive.tap("level7/msxz_bg_6.png");
    EXPECT_FALSE(isClosed());
    drive.tap(outside);
    EXPECT_TRUE(isClosed());
}

TEST_F(LevelDialogTest, ThePackagedPreviewPlaysAtOnceAndStopsWithATap) {
    open(kPackagedPreview);
    drive.wait(0.3);
    EXPECT_EQ(Audio::getMusicPath(), "cv/2087r.mp3");
    EXPECT_TRUE(Audio::isMusicPlaying());

    // The name of the button tells its state: zt while the preview plays, st while it is stopped
    // and xz while it is being fetched.
    drive.tap("zt");
    EXPECT_FALSE(Audio::isMusicPlaying());
    drive.tap("st");
    EXPECT_TRUE(Audio::isMusicPlaying());
    drive.expect("removeads/st_zt.png");

    // Playing on through a rebuild, from the beginning.
    drive.wait(1);
    dialog->addSongLayer();
    // A second has been played before the rebuild, so a position below 0.5 proves a new start.
    EXPECT_LT(Audio::getMusicPosition(), 0.5);
    drive.expect("zt");

    drive.wait(0.3);
    drive.tap("NewUi/music/tc_guanbi.png");
    EXPECT_TRUE(isClosed());
    EXPECT_NE(Audio::getMusicPath(), "cv/2087r.mp3");
}

TEST_F(LevelDialogTest, AMissingPreviewIsFetchedAndThenPlays) {
    open(kServed);
    drive.expect("xz");
    drive.expect("mStLabel");
    EXPECT_TRUE(drive.waitUntil([] { return Audio::getMusicPath().ends_with("2000r.mp3"); }));
    drive.expect("zt");
    drive.expectNot("mStLabel");
}

TEST_F(LevelDialogTest, ADialogThatLeftHearsNothingOfItsDownload) {
    open(kServed);
    drive.expect("xz");
    // Removed while xz shows that the fetch is under way. The file still has to arrive, but
    // without music.
    dialog->removeFromParent();
    EXPECT_TRUE(drive.waitUntil([&] { return player->isHaveFileData("2000r.mp3"); }));
    // Gives a late callback time to start the music, or the check below could pass too early.
    drive.wait(0.5);
    EXPECT_FALSE(Audio::getMusicPath().ends_with("2000r.mp3"));
}

TEST_F(LevelDialogTest, TheHeartLikesAndStoresTheSong) {
    song(kPackagedPreview)->setIsLiked(false);
    int told = 0;
    open(kPackagedPreview)->setLikeCallback([&](LevelDialog*) { ++told; });
    drive.wait(0.3);
    const std::string stored = player->getStringForKey("song_record_2087");
    drive.tap("level2/msxz_ic_1_2.png");
    EXPECT_TRUE(song(kPackagedPreview)->getIsLiked());
    // The stored text must differ right after the tap, which shows that the like is saved and not
    // just held in the record.
    EXPECT_NE(player->getStringForKey("song_record_2087"), stored);
    drive.tap("level2/msxz_ic_1.png");
    EXPECT_FALSE(song(kPackagedPreview)->getIsLiked());
    EXPECT_EQ(told, 2);
}

TEST(LevelDialogCountdown, ReadsInTheLanguagesDirection) {
    // Right to left turns round the order of numbers and marks but keeps the digits of a number:
    // 05= at the end becomes =05 at the front. Units that are zero still show two digits, as with
    // 59 seconds.
    const std::tuple<std::int64_t, bool, std::string_view> cases[] = {
        {kWait, false, "02:03;04<05="}, {kWait, true, "=05<04;03:02"}, {59, false, "00:00;00<59="}};
    for (const auto& [seconds, rightToLeft, text] : cases) {
        EXPECT_EQ(LevelDialog::spellCountdown(seconds, rightToLeft), text) << seconds << rightToLeft;
    }
}

TEST_F(LevelDialogTest, TheTimeLockCountsDownAndCoinsLiftIt) {
    SongRecordModel* record = song(kPackagedPreview);
    lockFor(drive, record, kWait);
    record->setLockValue(80);
    int bought = 0;
    open(kPackagedPreview, true)->setBuyCallback([&](LevelDialog*) { ++bought; });
    drive.expect("02:03;04<05=");
    drive.wait(1.5);
    // After 1.5 seconds one whole second is gone, so 05 has become 04.
    drive.expect("02:03;04<04=");
    keepShot(drive, "song-time-lock");

    player->adSwitch = false;
    player->setGoldNum(79);
    drive.tap("buyGold");
    EXPECT_EQ(player->getGoldNum(), 79);
    // With adSwitch on, a tap at 79 of 80 coins puts one RewardCoins into the dialog and buys
    // nothing.
    player->adSwitch = true;
    drive.tap("buyGold");
    EXPECT_EQ(std::ranges::count_if(dialog->getChildren(),
                                    [](Node* child) { return dynamic_cast<RewardCoins*>(child) != nullptr; }),
              1);
    EXPECT_EQ(bought, 0);

    dialog->removeFromParent();
    open(kPackagedPreview, true)->setBuyCallback([&](LevelDialog*) { ++bought; });
    drive.wait(0.3);
    player->setGoldNum(80);
    drive.tap("buyGold");
    // The price of 80 takes the 80 coins to 0, and the same dialog swaps its lock for the song
    // pages.
    EXPECT_EQ(player->getGoldNum(), 0);
    EXPECT_EQ(bought, 1);
    drive.expect("Start");
    drive.expectNot("buyGold");
}

TEST_F(LevelDialogTest, TheCountdownShowsTheLockLengthForAWrongClockAndStopsAtZero) {
    SongRecordModel* record = song(kPackagedPreview);
    lockFor(drive, record, 8 * 86400);
    open(kPackagedPreview, true);
    // lockFor() stores the time already elapsed plus eight days as the length of the lock. The
    // text has to spell that stored length.
    drive.expect(LevelDialog::spellCountdown(record->getLockTime(), false));

    // The lock ended five seconds ago. Two seconds later the text still stands at zero instead of
    // running below it, and the buy button stays.
    lockFor(drive, record, -5);
    open(kPackagedPreview, true);
    drive.wait(2);
    drive.expect("00:00;00<00=");
    drive.expect("buyGold");
}

TEST_F(LevelDialogTest, AnOpenSongGetsItsPagesInsteadOfAHalfBuiltLock) {
    SongRecordModel* record = song(kPackagedPreview);
    lockFor(drive, record, kWait);
    // Replaces the 2 that lockFor() has set, so that addBuyLayer() meets a song without a time
    // lock.
    record->setIsLock(1);
    open(kPackagedPreview, true);
    drive.wait(0.5);
    drive.expect("Start");
    drive.expectNot("buyGold");
    drive.expectNot("buySc/gqgm_bg_1.png");
}

}  // namespace
