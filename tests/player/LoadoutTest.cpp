/*
 * Checks the player's choices and holdings: the gun in use, theme trials, the background with its
 * theme preview, and the Christmas lotto. Each test works on the small package of its base class
 * and reads results through data(), the Store or watched posts. The first data() loads the state,
 * so a test that needs a particular save or table writes it beforehand.
 */
#include "player/PlayerTest.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"

TEST_F(PlayerTest, AnUnknownGunFallsBackEvenWithoutGunOne) {
    // This table replaces the default one before the first data() and leaves gun 1 out. Gun 99 is
    // then stored as 1, and the shake of 17 comes from gun 7, the first row.
    writeAsset("data/gun.csv", "header\n1,7,B,1,0,1,0,1,0,17\n2,30,C,1,0,1,0,1,0,40\n");
    data().setCurGun(30);
    EXPECT_EQ(data().getGunShake(), 40);
    data().setCurGun(99);
    EXPECT_EQ(Store::getInt("mCurGun"), 1);
    EXPECT_EQ(data().getGunShake(), 17);
}

TEST_F(PlayerTest, TheLoadSeesTheWholeCatalogueWhicheverComesFirst) {
    Store::setInt("mCurGun", 30);
    // The catalogue is created ahead of the player's state here. Gun 30's shake and song 312 must
    // both be known whichever singleton was built first.
    SongManager::getInstance();
    EXPECT_EQ(data().getGunShake(), 40);
    EXPECT_TRUE(data().IsNeedDownLoad(312));
}

TEST_F(PlayerTest, AThemeTrialEndsOnTheDefaultUnlessTheThemeWasUnlocked) {
    const auto& posts = watch("setCurThemeCallback");
    data().setCurTheme(0);
    // Theme 4 starts no trial, so nothing is posted; theme 3 below posts once at the start of its
    // trial and once at the end.
    data().setTryThemeNum(4, true);
    EXPECT_EQ(posts.size(), 0u);

    data().setTryThemeNum(3, true);
    EXPECT_EQ(data().getCurTheme(), 3);
    EXPECT_TRUE(data().getThemeUnlock(3));
    data().setTryThemeNum(3, false);
    EXPECT_EQ(data().getCurTheme(), 0);
    EXPECT_EQ(posts.size(), 2u);

    data().setTryThemeNum(3, true);
    // Unlocking during the trial makes the theme the player's own, so ending the trial leaves 3 in
    // place instead of going back to 0.
    data().setThemeUnlock(3, true);
    data().setTryThemeNum(3, false);
    EXPECT_EQ(data().getCurTheme(), 3);
}

TEST_F(PlayerTest, TheBackgroundWrapsAndTheFlowerThemeOverridesIt) {
    data().setNewBg(0);
    // Backgrounds run from 1 to 4: 0 wraps to the top and 5 to the bottom.
    EXPECT_EQ(data().getNewBg(), 4);
    data().setNewBg(5);
    EXPECT_EQ(data().getNewBg(), 1);

    const auto& posts = watch("setCurThemeCallback");
    data().setLookTheme(1);
    EXPECT_EQ(data().getNewBg(), 4);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(posts[0]) << "the object marks a preview";
}

TEST_F(PlayerTest, TheFirstLaunchDealsTheLottoAndGrantsNothing) {
    EXPECT_EQ(data().getChristmasLottoCount(), 1);
    EXPECT_EQ(Store::getString("christmas_lotto_string"), "3030_5050_2118_5050_6000_5050_7000_5100_7000_");
    EXPECT_EQ(Store::getString("christmas_lotto_bool_string"), "0_0_0_0_0_0_0_0_0_");
    // The deal holds 3030, which stands for gun 30, yet with every flag at 0 nothing has been
    // unlocked.
    EXPECT_FALSE(Store::has("gunUnlock30"));
    data().refreshChristmasLotto();
    EXPECT_EQ(data().getChristmasLottoCount(), 1);
}

TEST_F(PlayerTest, TheLottoPaysEarlierDealsInFullAndTheLatestAsRevealed) {
    // With a count of 2 the first deal is an earlier one and pays whatever its flags were: gun 30
    // and song 2118. The stored deal pays by flag: 3007 has 0, so gun 7 stays locked, while 4011
    // has 1 and gives skin 11.
    Store::setInt("christmas_lotto_count", 2);
    Store::setBool("show_christmas_lotto_dialog", true);
    Store::setString("christmas_lotto_string", "3007_5050_4011_");
    Store::setString("christmas_lotto_bool_string", "0_1_1_");
    EXPECT_EQ(data().getCurSkinType(11), GameData::kSkinOwned);
    EXPECT_TRUE(Store::getBool("gunUnlock30"));
    EXPECT_TRUE(Store::has("song_record_2118"));
    EXPECT_FALSE(Store::has("gunUnlock7"));

    // Skin 25 lies beyond the table of skin types.
    data().setChristmasLottoCount(3);
    Store::setString("christmas_lotto_string", "2119_4025_");
    Store::setString("christmas_lotto_bool_string", "1_1_");
    // The state is already loaded, so the changed strings have to be parsed again before the
    // payout uses them. Gun 7 is not in them; it is paid because its deal now lies before the
    // latest.
    data().christmasLottoStringToValue();
    data().updateUnlockChristmasLotto();
    EXPECT_EQ(SongManager::getInstance()->findGun(7)->getGunType(), 0);
    EXPECT_EQ(SongManager::getInstance()->findSkin(25)->getSkinType(), 0);
    // The default of 1 makes a missing key fail the check, so the 0 must really have been stored.
    EXPECT_EQ(Store::getInt("mCurSkinType_25", 1), 0);
}
