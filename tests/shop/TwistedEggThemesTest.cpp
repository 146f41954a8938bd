/*
 * Checks the theme page: stepping through the previews, using a theme, trying one, and unlocking
 * one with a video. The theme in the preview and the theme in use are separate, and the tests
 * compare the page with both after each tap. Most tests share the shop fixture, while the last
 * plays two sessions on one save folder to prove that the unlock is kept.
 */
#include <gmock/gmock.h>

#include "app/StringTable.h"
#include "io/Store.h"
#include "shop/ShopTest.h"
#include "support/Hammer.h"

namespace {

using testing::ElementsAre;

/// Which of the three buttons under the preview shows.
enum class Button { Use, InUse, Video };

class TwistedEggThemesTest : public ShopTest {
protected:
    // `theme` is the one in the preview, not the one in use. With theme 0 in use and 3 in the
    // preview, there must be no selected mark and only the video button. Buttons that don't apply
    // must be absent, as even one extra node changes the count.
    void expectShown(int theme, Button button) {
        const std::string trace = fmt::format("theme {}", theme);
        drive.expect(fmt::format("mThemeSp > level4/theme{}.jpg", theme));
        drive.expect("mThemeName > " + getLocalString(fmt::format("theme_{}", theme)));
        EXPECT_EQ(Finder::findAll("mThemeSelected").size(), theme == player->getCurTheme() ? 1u : 0u) << trace;
        EXPECT_EQ(Finder::findAll("mUser").size(), button == Button::Use ? 1u : 0u) << trace;
        EXPECT_EQ(Finder::findAll("mCurUser").size(), button == Button::InUse ? 1u : 0u) << trace;
        EXPECT_EQ(Finder::findAll("mAdUnlockBtn").size(), button == Button::Video ? 1u : 0u) << trace;
    }
};

// Goes 0, 3, 0, 1, 2, 3, 0, which crosses the end in both directions. That makes six taps, each
// with one plain click.
TEST_F(TwistedEggThemesTest, TheArrowsGoRoundTheFourThemes) {
    open(TwistedEgg::kThemePage);
    expectShown(0, Button::InUse);
    const int plainClicks = Audio::getPlayCount("mp3/btn.mp3");
    drive.tap("themeLeftBtn");
    expectShown(3, Button::Video);
    drive.tap("themeRightBtn");
    expectShown(0, Button::InUse);
    for (int theme = 1; theme <= 2; ++theme) {
        drive.tap("themeRightBtn");
        expectShown(theme, Button::Use);
    }
    drive.tap("themeRightBtn");
    drive.tap("themeRightBtn");
    expectShown(0, Button::InUse);
    EXPECT_EQ(Audio::getPlayCount("mp3/btn.mp3"), plainClicks + 6);
    EXPECT_EQ(player->getCurTheme(), 0) << "looking uses nothing";
}

TEST_F(TwistedEggThemesTest, UsingAThemeMarksItAndSaysSo) {
    open(TwistedEgg::kThemePage);
    drive.tap("themeRightBtn");
    drive.tap("themeRightBtn");
    drive.tap("mUser");
    EXPECT_EQ(player->getCurTheme(), 2);
    EXPECT_EQ(Store::getString("mCurTheme"), "2");
    expectShown(2, Button::InUse);
    EXPECT_EQ(posts[notice::kChangeThemeTx], 1);
    // The first entry comes from opening the page, the next two from the arrows and the last from
    // using the theme.
    EXPECT_THAT(calls, ElementsAre("theme", "theme:shop", "theme:shop", "theme:shop"));

    // The page opens again at the theme in use.
    open(TwistedEgg::kThemePage);
    expectShown(2, Button::InUse);
}

TEST_F(TwistedEggThemesTest, AThemeOnTrialIsUsedOnlyForItsTrial) {
    // The trial turns the video button of theme 3 into the plain one. Starting at theme 1, two
    // steps to the right reach it.
    player->setTryThemeNum(3, true);
    player->setCurTheme(1);
    open(TwistedEgg::kThemePage);
    drive.tap("themeRightBtn");
    drive.tap("themeRightBtn");
    expectShown(3, Button::Use);
    drive.tap("mUser");
    EXPECT_EQ(player->getCurTheme(), 3);
    // The player object and the store differ on purpose here: theme 3 is in use, but the store
    // keeps 1 and no unlock.
    EXPECT_EQ(Store::getString("mCurTheme"), "1") << "the stored choice stays";
    EXPECT_FALSE(Store::getBool("Theme3"));
    expectShown(3, Button::InUse);
}

TEST_F(TwistedEggThemesTest, AVideoThatFailsLeavesTheBeachLocked) {
    open(TwistedEgg::kThemePage);
    drive.tap("themeLeftBtn");
    drive.tap("mAdUnlockBtn");
    // Set after the tap and before time passes, so the pending video ends as a failure.
    player->setVideoCallbackNum(GameData::kVideoFailed);
    drive.wait(1);
    EXPECT_EQ(player->getCurTheme(), 0);
    EXPECT_FALSE(player->getThemeUnlock(3));
    expectShown(3, Button::Video);
    EXPECT_EQ(posts[notice::kChangeThemeTx], 0);
}

TEST_F(TwistedEggThemesTest, WithoutAdsOnlyTheThemeInUseShows) {
    // Both values must be set before opening. Without ads the page offers no arrows, so the theme
    // in use is the only one to be seen.
    player->adSwitch = false;
    player->setCurTheme(1);
    open(TwistedEgg::kThemePage);
    expectShown(1, Button::InUse);
    drive.expectNot("themeLeftBtn");
    drive.expectNot("themeRightBtn");
}

// Uses no fixture, because each session must start by itself from what is in the folder. The
// folder is declared outside both, so it outlasts the first.
TEST(TwistedEggThemes, AVideoUnlocksTheBeachForGood) {
    const TemporaryFolder save;
    playSession(save, [](Driver& drive) {
        auto* shop = TwistedEgg::create();
        runningScene()->addChild(shop, 100, nodeName::kTwistedEgg);
        shop->showNode(TwistedEgg::kThemePage);
        drive.tap("themeLeftBtn");
        // Repeated taps on the video button must still end in one plain result, with the theme
        // unlocked and in use.
        hammer(drive, "mAdUnlockBtn");
        drive.wait(1);
        EXPECT_EQ(GameData::getInstance()->getCurTheme(), 3);
        drive.expect("mCurUser");
        drive.expect("mThemeSelected");
        drive.expectNot("mAdUnlockBtn");
    });
    playSession(save, [](Driver& drive) {
        // Read before any shop is opened, so the values can only come from the save.
        EXPECT_EQ(GameData::getInstance()->getCurTheme(), 3);
        EXPECT_TRUE(GameData::getInstance()->getThemeUnlock(3));
        auto* shop = TwistedEgg::create();
        runningScene()->addChild(shop, 100, nodeName::kTwistedEgg);
        shop->showNode(TwistedEgg::kThemePage);
        drive.wait(0.5);
        drive.expect("mCurUser");
    });
}

}  // namespace
