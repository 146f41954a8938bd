/*
 * Checks how the player's saved values are loaded, repaired, changed and reported. The restart
 * tests call playSession() several times on one save folder, so that a later session works from
 * what reached the store. Free videos and daily spins are tested against a clock with two sides:
 * setDate() changes the date, while Clock::advance() and sleepDays() let real time pass. Values
 * that a test plants in the store have to be there before GameData loads them.
 */
#include "app/SavedValue.h"
#include "core/Log.h"
#include "player/DateStamp.h"
#include "player/EdgeSwipes.h"
#include "player/GoldAdRefill.h"
#include "player/PlayerTest.h"
#include "player/ToturialManager.h"
#include "songs/GunModel.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PlayerRestart, StoredValuesSurviveAndTheRestStartsAfresh) {
    const SmallPackage package;
    const TemporaryFolder save;
    const auto change = [](Driver&) {
        GameData& data = *GameData::getInstance();
        data.setGoldNum(123);
        data.setDiamondNum(2000000);
        data.setCurGun(7);
        data.setCurSkinType(11, GameData::kSkinOwned);
        // With false as the last argument the skin is not kept, so 5 is locked again in the next
        // run while 11 stays owned.
        data.setCurSkinType(5, GameData::kSkinOwned, false);
        data.setCurTheme(2);
        data.setTryThemeNum(3, true);
        data.setIsFirstGame(false);
        data.setIsVoiceEnable(false);
        data.setCheckTime(0.12f);
        data.setLevelRankType(4);
        data.setUserId("kept");
        data.setSessionUserId("forgotten");
        // The running game reads 3 afterwards, but the next one finds 2.
        for (int count = 1; count <= 3; ++count) data.setBuySongNum(count);
        EXPECT_EQ(data.getBuySongNum(), 3);
    };
    const auto check = [](Driver&) {
        GameData& data = *GameData::getInstance();
        EXPECT_EQ(Store::getString("golds_sec"), "MTIz");
        EXPECT_EQ(data.getGoldNum(), 123);
        // Two million diamonds come back whole; the limit of 999999 holds for coins.
        EXPECT_EQ(data.getDiamondNum(), 2000000);
        EXPECT_EQ(data.getGunShake(), 17);
        EXPECT_EQ(data.getCurSkinType(11), GameData::kSkinOwned);
        EXPECT_EQ(data.getCurSkinType(5), GameData::kSkinLocked);
        EXPECT_EQ(data.getCurTheme(), 2);
        EXPECT_EQ(data.getLookTheme(), 2);
        // Trying theme 3 has not unlocked it. The rank type, further down, belongs to the session
        // and starts at 0 again.
        EXPECT_FALSE(data.getThemeUnlock(3));
        EXPECT_FALSE(data.getIsVoiceEnable());
        EXPECT_FLOAT_EQ(data.getCheckTime(), 0.12f);
        EXPECT_EQ(data.getLevelRankType(), 0);
        EXPECT_EQ(data.getUserId(), "kept");
        EXPECT_EQ(data.getBuySongNum(), 2);
        EXPECT_EQ(Store::getInt("mCurCheckpointNew"), 1);
        EXPECT_EQ(Store::getInt("mMaxCheckpointNew"), 1);
        EXPECT_FALSE(data.getHasDataChanged());
    };
    playSession(save, change, package.settings());
    playSession(save, check, package.settings());
}

TEST(PlayerRestart, SongAndGunUnlocksSurvive) {
    const SmallPackage package;
    const std::string songList = package.settings().assetDir + "data/song_list_hegui.csv";
    // Song 2001's lock is in its 37th column.
    package.writeAsset("data/song_list_hegui.csv", Files::read(songList, Files::kTextLimit).value_or("") +
                                                       "1,2001,Song 2001,1,100,90,90,120,1,1,0,0,,,30,30,,,,,0" +
                                                       std::string(16, ',') + "1\n");
    const TemporaryFolder save;
    // Both lookups ask the singletons on each call, so no pointer from the first session is used
    // in the second.
    const auto records = [] { return SongRecordManager::getInstance(); };
    const auto gun = [](int id) { return SongManager::getInstance()->findGun(id); };
    const auto unlock = [&](Driver&) {
        ASSERT_TRUE(records()->getRecord(2001) && gun(7) && gun(30));
        EXPECT_FALSE(records()->getRecord(2001)->isSongUnlock());
        EXPECT_EQ(gun(7)->getGunType(), 1);
        EXPECT_TRUE(records()->saveUnlock(2118, true, false));
        // The rank type in force decides which unlock is saved: song 2118 was saved under 0 and
        // gets the normal one, song 2000 under 1 gets the hard one. The order of these calls
        // therefore matters.
        GameData::getInstance()->setLevelRankType(1);
        EXPECT_TRUE(records()->saveUnlock(2000, true, false));
        // The next session reads these keys and opens song 2001 and gun 7, but their listed state,
        // seen through getOrgIsLock() and getOrgGunType(), stays 1.
        GameData::getInstance()->setBoolForKey("NewSongUnlock2001", true);
        GameData::getInstance()->setBoolForKey("gunUnlock7", true);
    };
    const auto check = [&](Driver&) {
        EXPECT_EQ(Store::getString("song_record_2118"), "1;0;0;0;0;0;0;0;0;0;1;0;1;0;0;0;0;0;");
        EXPECT_EQ(Store::getString("song_record_2000"), "0;0;0;0;0;0;0;0;0;0;1;1;1;0;0;0;0;0;");
        const SongModel* lockedSong = SongManager::getInstance()->getSongByID(2001);
        ASSERT_TRUE(records()->getRecord(2000) && records()->getRecord(2118) && records()->getRecord(2001) &&
                    lockedSong);
        EXPECT_TRUE(records()->getRecord(2118)->getIsUnlcoked());
        EXPECT_FALSE(records()->getRecord(2118)->getIsUnlockedHard());
        EXPECT_FALSE(records()->getRecord(2000)->getIsUnlcoked());
        EXPECT_TRUE(records()->getRecord(2000)->getIsUnlockedHard());
        EXPECT_TRUE(records()->getRecord(2001)->isSongUnlock());
        EXPECT_EQ(lockedSong->getOrgIsLock(), 1);

        ASSERT_TRUE(gun(7) && gun(30));
        EXPECT_EQ(gun(7)->getGunType(), 0);
        EXPECT_EQ(gun(7)->getOrgGunType(), 1);
        EXPECT_EQ(gun(30)->getGunType(), 1);
    };
    playSession(save, unlock, package.settings());
    playSession(save, check, package.settings());
}

TEST_F(PlayerTest, LoadRepairsValuesOutOfRange) {
    Store::setString("golds_sec", encodeSavedValue("99999999999"));
    Store::setString("diamonds_sec", encodeSavedValue("-5"));
    Store::setString("xp_sec", "!!!");
    // The same 9 is repaired in two ways: the number of videos goes to its upper bound of 5, while
    // choices such as theme and gun go back to a default, here 0 and 1.
    for (const char* key : {"mCurTheme", "mCurSignInDay", "mShowGoldAdNum", "mCurGun", "mMaxCheckpointNew"}) {
        Store::setInt(key, 9);
    }
    Store::setInt("mCurCountBx", -3);
    Store::setInt("mCurCheckpoint", 4);
    // Beyond the stops of the delay's dialog, every tile would come long after its song.
    Store::setString("mCheckTime", "100");

    EXPECT_EQ(data().getGoldNum(), 999999);
    EXPECT_EQ(data().getDiamondNum(), 0);
    // Text that cannot be decoded reads 0; the 7 passed as the default is not used.
    EXPECT_EQ(data().loadIntDataByKey("xp_sec", 7), 0);
    EXPECT_EQ(data().getCurTheme(), 0);
    EXPECT_EQ(data().getCurSignInDay(), 0);
    EXPECT_EQ(data().getShowGoldAdNum(), 5);
    // Repairs go back into the store, or the bad value would be met again at each start.
    EXPECT_EQ(Store::getInt("mShowGoldAdNum"), 5);
    EXPECT_EQ(data().getCurGun(), 1);
    EXPECT_EQ(data().getCurCountBx(), 0);
    EXPECT_EQ(data().getCheckTime(), 5);
    EXPECT_EQ(Store::getString("mCheckTime"), "5");
    EXPECT_EQ(Store::getInt("mMaxCheckpointNew"), 0) << "the first game is still to come";
    EXPECT_EQ(Store::getInt("mGameCode"), 2);
}

TEST(PlayerEditedSave, StoredIntegersAtTheirExtremesLoadIntoTheirRanges) {
    const SmallPackage package;
    using Getter = int (*)(const GameData&);
    const std::pair<const char*, Getter> counters[] = {
        {"mFirebaseDay", [](const GameData& data) { return data.getFirebaseDay(); }},
        {"game_scene_interface", [](const GameData& data) { return data.getGameSceneInterface(); }},
        {"mReliveGoldNum", [](const GameData& data) { return data.getReliveGoldNum(); }},
        {"mShowVideoNum", [](const GameData& data) { return data.getShowVideoNum(); }},
        {"mCurCountBx", [](const GameData& data) { return data.getCurCountBx(); }},
        {"mGamePlayNum", [](const GameData& data) { return data.getGamePlayNum(); }},
    };
    // The texts cover both ends of a 32-bit int, a number beyond it and no number at all.
    for (const char* text : {"2147483647", "-2147483648", "99999999999999999999", "many"}) {
        const TemporaryFolder save;
        playSession(
            save,
            [&](Driver&) {
                // Written before getInstance() so that the load meets them; a fresh folder per
                // text keeps earlier repairs out.
                for (const auto& [key, getter] : counters) Store::setString(key, text);
                for (const char* key : {"mCurCheckpoint", "rank_level", "mCurSkin", "mCurDay"}) {
                    Store::setString(key, text);
                }
                GameData& data = *GameData::getInstance();
                for (const auto& [key, getter] : counters) {
                    EXPECT_GE(getter(data), 0) << key << " " << text;
                    EXPECT_LE(getter(data), kSavedCount.high) << key << " " << text;
                    EXPECT_EQ(Store::getInt(key), getter(data)) << key << " " << text;
                }
                EXPECT_GE(data.getCurCheckpoint(), 1) << text;
                EXPECT_LE(data.getCurCheckpoint(), GameData::kMostRows) << text;
                EXPECT_EQ(data.getLevelRankType(), 0) << text;
                EXPECT_EQ(data.getCurSkin(), 1) << text;
                EXPECT_TRUE(data.getCurDay() >= 0 && data.getCurDay() <= 365) << text;
            },
            package.settings());
    }
}

TEST_F(PlayerTest, OnlyKeysOfTheCloudSaveMarkItChanged) {
    // Numbered keys such as song_record_12 belong to the cloud save too. Of the two currencies,
    // golds_sec does and diamonds_sec does not.
    const std::pair<const char*, bool> cases[] = {
        {"mCurTheme", true}, {"song_record_12", true}, {"gunUnlock7_Try", true}, {"golds_sec", true},
        {"mCurGun", false},  {"theme", false},         {"diamonds_sec", false}};
    for (const auto& [key, isSynced] : cases) {
        // The flag would stay set from an earlier case, so each one clears it first.
        data().setHasDataChanged(false);
        data().setIntegerForKey(key, 2);
        EXPECT_EQ(data().getHasDataChanged(), isSynced) << key;
    }
}

TEST_F(PlayerTest, TheUserIdStaysOutOfTheLog) {
    data().setUserId("secret-4711");
    // Earlier lines may still be buffered, and a missing id proves nothing in a file not yet
    // written; the key found below shows that the line has arrived.
    Log::warn("a warning flushes the log");
    const std::string log = Files::read(saveFolder.path() + "tonvale.log", Files::kTextLimit).value_or("");
    EXPECT_THAT(log, HasSubstr("key=mUserId"));
    EXPECT_THAT(log, Not(HasSubstr("secret-4711")));
}

TEST_F(PlayerTest, CoinsAreClampedAndReported) {
    data().setGoldNum(500);
    const auto& posts = watch("gold_up");
    JavaVm& java = JavaVm::get();
    java.record();

    // A price above the 500 held is refused whole: nothing is taken and nothing reported.
    EXPECT_FALSE(data().spendGold(501, "GUN"));
    EXPECT_THAT(java.takeCalls(), IsEmpty());
    EXPECT_TRUE(data().spendGold(300, "GUN"));
    EXPECT_THAT(java.takeCalls(), ElementsAre("trackMultiEvent(COIN_COST, COIN_COST_TYPE;COIN_COST_VALUE, GUN;-300)",
                                              "setUserProperty(coin_total, 200)"));
    // 200 plus the largest int does not fit an int, so the sum has to be formed without
    // overflowing before it is cut to 999999. The event names the amount asked for, the property
    // the total reached.
    data().gainGold(2147483647, "LOTTO");
    EXPECT_THAT(java.takeCalls(),
                ElementsAre("trackMultiEvent(COIN_GAIN, COIN_GAIN_TYPE;COIN_GAIN_VALUE, LOTTO;2147483647)",
                            "setUserProperty(coin_total, 999999)"));
    // An empty type leaves out the event; the total is still reported, raised from -1 to 0.
    data().setGoldNum(-1, "COIN_COST_TYPE", "");
    EXPECT_THAT(java.takeCalls(), ElementsAre("setUserProperty(coin_total, 0)"));
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(PlayerTest, FreeCoinVideosRefillOnAnHourlyGrid) {
    setDate(2040, 6, 1);  // Beyond 32 bits of seconds.
    data().setShowGoldAdNum(4);
    EXPECT_EQ(data().getShenyuTime(), 3600);
    EXPECT_EQ(Store::getInt64("mShowGoldAdTime"), Clock::nowSeconds() + 3600);

    Clock::advance(1200);
    // Spending more during the wait does not restart it: 3600 - 1200 = 2400.
    data().setShowGoldAdNum(2);
    EXPECT_EQ(data().getShenyuTime(), 2400);

    // Spending again 4200 s past the refill time does not start a full hour from now. The grid
    // goes on in steps of 3600: -4200 + 2 * 3600 = 3000.
    Clock::advance(2400 + 3600 + 600);
    EXPECT_EQ(data().getShenyuTime(), -4200);
    data().setShowGoldAdNum(4);
    EXPECT_EQ(data().getShenyuTime(), 3000);

    // Seven is cut to five, and the running wait stays even with the count full.
    data().setShowGoldAdNum(7);
    EXPECT_EQ(data().getShowGoldAdNum(), 5);
    EXPECT_EQ(data().getShenyuTime(), 3000);

    setDate(2039, 1, 1);
    EXPECT_EQ(data().getShenyuTime(), 3000) << "a clock set back changes nothing";
}

// The five videos spent, the date goes back and forward again: none comes back and the refill stays where it was,
// while an hour that passes with the clock behind still brings one.
TEST_F(PlayerTest, AClockSetBackAndForthBringsNoFreeCoinVideoBack) {
    setDate(2026, 3, 10);
    for (int left = 4; left >= 0; --left) data().setShowGoldAdNum(left);
    const std::int64_t refill = data().getShowGoldAdTime();
    for (const int day : {9, 10, 8, 10, 9}) {
        setDate(2026, 3, day);
        refillGoldAds();
        EXPECT_EQ(data().getShowGoldAdNum(), 0) << day;
        EXPECT_EQ(data().getShowGoldAdTime(), refill) << day;
        EXPECT_EQ(data().getShenyuTime(), 3600) << day;
    }
    // One hour passes while the date stands at the 9th, behind the 10th of the spending: one video
    // is due, not five.
    Clock::advance(3600);
    refillGoldAds();
    EXPECT_EQ(data().getShowGoldAdNum(), 1);
}

// Runs after the real days passed (`sleep`) and by date: the videos come back with real time only, while a date set
// back or forth, by a day, by three or to 2100, keeps the wait as it was.
TEST(PlayerRestart, FreeCoinVideosKeepTheirWaitWhateverTheClockDoes) {
    const SmallPackage package;
    const TemporaryFolder save;
    const struct {
        int sleep;
        const char* date;
        int videos, wait;
    } runs[] = {{0, "2026-03-10", 5, 0},    {0, "2026-03-09", 0, 3600}, {0, "2026-03-10", 0, 3600},
                {1, "2026-03-11", 5, 0},    {0, "2100-01-01", 0, 3600}, {0, "2026-03-11", 0, 3600},
                {0, "2026-03-08", 0, 3600}, {0, "2026-03-14", 0, 3600}, {0, "2026-03-11", 0, 3600},
                {1, "2026-03-12", 5, 0}};
    for (const auto& run : runs) {
        playSession(
            save,
            [&](Driver&) {
                GameData& data = *GameData::getInstance();
                // Sleeping moves the clock as well, so the date is set after it and is the one the
                // run sees.
                sleepDays(run.sleep);
                Driver::setDate(run.date);
                refillGoldAds();
                EXPECT_EQ(data.getShowGoldAdNum(), run.videos) << run.date;
                // A full count is spent at once so that the next run has a wait to keep. A real
                // day is longer than the five hours a full refill needs, hence the 5 after each
                // sleep.
                if (data.getShowGoldAdNum() == GameData::kMaxGoldAds) {
                    for (int left = 4; left >= 0; --left) data.setShowGoldAdNum(left);
                } else {
                    EXPECT_EQ(data.getShenyuTime(), run.wait) << run.date;
                }
            },
            package.settings());
    }
}

TEST_F(PlayerTest, TheHomeStageEasesOffAfterALoss) {
    // With halveOnly the score is left out: 41 / 2 = 20, rounded down. Otherwise the score counts
    // as well, and the same 6 and 1250 give 9 at checkpoint 12 but 12 at checkpoint 25. Results
    // stay within 0 and 40, as the last two rows show.
    const struct {
        int checkpoint, before;
        bool halveOnly;
        int score, after;
    } cases[] = {{12, 6, false, 1250, 9},
                 {25, 6, false, 1250, 12},
                 {12, 41, true, 1250, 20},
                 {12, -3, false, 99, 0},
                 {25, 6, false, 900000, 40}};
    for (const auto& c : cases) {
        data().setCurCheckpoint(c.checkpoint);
        data().setCurCheckpointDifficulty(c.before);
        data().setCurCheckpointDifficultyRules(c.halveOnly, c.score);
        EXPECT_EQ(data().getCurCheckpointDifficulty(), c.after);
    }
}

TEST_F(PlayerTest, SignInWaitsForTheFirstGame) {
    // The state alone does not show the sign-in; the first game has to be over as well.
    data().setSignInState(true);
    EXPECT_FALSE(data().isShowSignIn());
    data().setIsFirstGame(false);
    EXPECT_TRUE(data().isShowSignIn());
    data().setSignInState(false);
    EXPECT_FALSE(data().isShowSignIn());
}

TEST_F(PlayerTest, DailyCountsResetOnceOnALaterDay) {
    setDate(2025, 3, 10);
    // Dates are compared by their numbers, as the stamps have no leading zeros: as text, 2025_3_9
    // would sort after 2025_3_10 and 2025_11_1 before it. A stamp without all three parts counts
    // as stale.
    for (const char* stamp : {"", "junk", "2024_12_31", "2025_2_28", "2025_3_9", "2025_3"}) {
        EXPECT_TRUE(DateStamp::isStale(stamp)) << stamp;
    }
    for (const char* stamp : {"2025_3_10", "2025_11_1", "2026_1_1"}) EXPECT_FALSE(DateStamp::isStale(stamp)) << stamp;

    data().RefreshBigWinUseGoldCount();
    EXPECT_EQ(Store::getString("refresh_bigwin_usegold_time"), "2025_3_10");
    data().setBigWinUseGoldCount(3);
    data().RefreshBigWinUseGoldCount();
    EXPECT_EQ(data().getBigWinUseGoldCount(), 3);
    sleepDays(1);
    data().RefreshBigWinUseGoldCount();
    EXPECT_EQ(data().getBigWinUseGoldCount(), 0);
}

// Each real day (`sleep`) the player uses up the three coin spins. A clock set back or forth, to 2030 or by a few
// days, gives none again, takes none away and holds none back.
TEST_F(PlayerTest, TheCoinSpinsOfADayComeBackOnceARealDay) {
    // Up for a while: a date set in the device's first ten minutes would be its clock set right.
    Clock::advance(11 * 60);
    // A reset is due in the first row and then just where a real day has passed. 12 March comes
    // without a sleep in the thirteenth row and gives nothing, since that day's spins were granted
    // four rows earlier.
    const struct {
        int sleep, year, month, day;
        bool reset;
    } days[] = {{0, 2026, 3, 10, true},  {0, 2026, 3, 9, false},  {0, 2026, 3, 10, false}, {1, 2026, 3, 11, true},
                {0, 2026, 3, 10, false}, {0, 2026, 3, 11, false}, {0, 2030, 1, 1, false},  {0, 2026, 3, 11, false},
                {1, 2026, 3, 12, true},  {0, 2030, 1, 1, false},  {0, 2026, 3, 9, false},  {0, 2026, 3, 11, false},
                {0, 2026, 3, 12, false}, {1, 2026, 3, 13, true},  {0, 2026, 3, 12, false}, {1, 2026, 3, 14, true}};
    for (const auto& day : days) {
        sleepDays(day.sleep);
        setDate(day.year, day.month, day.day);
        data().RefreshBigWinUseGoldCount();
        EXPECT_EQ(data().getBigWinUseGoldCount(), day.reset ? 0 : 3) << day.year << "-" << day.month << "-" << day.day;
        // Used up after each pass, so a reset in the next one shows as 0 instead of 3.
        data().setBigWinUseGoldCount(3);
    }
}

// An earlier version kept only the stamp, which a clock once at 2030 left far ahead with the day's spins used up: they
// come back the next real day, and the stamp keeps its form.
TEST(PlayerRestart, CoinSpinsStampedFarAheadComeBackTheNextDay) {
    const SmallPackage package;
    const TemporaryFolder save;
    const struct {
        int sleep;
        const char* date;
        int spinsUsed;
    } runs[] = {{0, "2026-03-10", 3}, {1, "2026-03-11", 0}, {0, "2026-03-11", 0}};
    playSession(
        save,
        [](Driver&) {
            Store::setString("refresh_bigwin_usegold_time", "2030_1_1");
            Store::setInt("bigwin_use_gold_count", 3);
        },
        package.settings());
    for (const auto& run : runs) {
        playSession(
            save,
            [&](Driver&) {
                sleepDays(run.sleep);
                Driver::setDate(run.date);
                GameData& data = *GameData::getInstance();
                data.RefreshBigWinUseGoldCount();
                EXPECT_EQ(data.getBigWinUseGoldCount(), run.spinsUsed) << run.date;
            },
            package.settings());
    }
    // The stamp has come back from 2030 to the real day, in the same year_month_day form.
    playSession(
        save, [](Driver&) { EXPECT_EQ(Store::getString("refresh_bigwin_usegold_time"), "2026_3_11"); },
        package.settings());
}

TEST_F(PlayerTest, TutorialFlagsShareOneText) {
    Store::setString("toturial_steps", "2,,1");
    ToturialManager& tutorial = *ToturialManager::getInstance();
    // The step count is one past the last flag and is ignored, and the long tile already reads
    // false. Neither call changes a flag, so the damaged text is left as it is.
    tutorial.setToturial(kToturialStepCount, true);
    tutorial.setToturial(kToturialLongTile, false);
    EXPECT_EQ(Store::getString("toturial_steps"), "2,,1");
    tutorial.setToturial(kToturialShortTile, true);
    // The first real change rewrites the text whole, with seven flags: the 2 and the missing
    // pieces become 0, the old 1 in third place is kept and the new flag takes the second.
    EXPECT_EQ(Store::getString("toturial_steps"), "0,1,1,0,0,0,0");
}

TEST_F(PlayerTest, OnlyTheSwipeFromTheRightAsksToGoBack) {
    const auto& posts = watch("onEdgeSwipeRightToLeft");
    // The swipe from the left comes in through a native call of its own and posts nothing under
    // the watched name.
    JavaVm::get().callNative(Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeLeftToRight);
    EXPECT_THAT(posts, IsEmpty());
    JavaVm::get().callNative(Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeRightToLeft);
    EXPECT_EQ(posts.size(), 1u);
}

TEST(Split, KeepsEmptyPieces) {
    EXPECT_THAT(GameData::split("a*b*", "*"), ElementsAre("a", "b", ""));
    EXPECT_THAT(GameData::split("", "*"), ElementsAre(""));
    EXPECT_THAT(GameData::split("a--b", "--"), ElementsAre("a", "b"));
    // An empty separator gives the text back whole; a search for it would match at each position
    // without moving on.
    EXPECT_THAT(GameData::split("ab", ""), ElementsAre("ab"));
}
