/*
 * Checks the shop's frame around its four pages: switching by tabs, the touch blockers, the
 * callbacks and the shielding of what lies beneath. Tests switch by tapping a tab, by calling
 * `showNode` or by posting a notification, then count the nodes found by name, so a page left
 * behind fails as surely as a missing one. The recorded callbacks also tell a page that was built
 * from a change made on it.
 */
#include <gmock/gmock.h>

#include "gui/Kit.h"
#include "shop/ShopTest.h"

namespace {

using testing::ElementsAre;

struct Tab {
    const char* button;
    const char* highlight;
    // Number in the tab's picture: the gun tab uses `scqx_pic_1.png` when selected and
    // `scqx_pic_1_2.png` when not.
    int icon;
    /// What shows only on its page.
    const char* page;
};

constexpr Tab kGuns{"gunBtn", "gunMc", 1, "GunScrollView"};
constexpr Tab kSkins{"skinBtn", "skinMc", 2, "SkinScrollView"};
constexpr Tab kThemes{"themeBtn", "themeMc", 3, "mThemeDi"};
constexpr Tab kCoins{"goldBtn", "goldMc", 5, "GoldScrollView"};
constexpr Tab kTabs[] = {kGuns, kSkins, kThemes, kCoins};

using TwistedEggTest = ShopTest;

// The walk starts on the guns and makes twelve switches, which is each ordered pair of the four
// pages once (4 times 3).
TEST_F(TwistedEggTest, EachTabShowsItsPageAloneAndMarksItself) {
    open(TwistedEgg::kGunPage);
    // Every switch between two pages, as the blockers and the lists are kept or thrown away by the page that goes.
    for (const Tab& shown :
         {kSkins, kThemes, kCoins, kGuns, kThemes, kSkins, kCoins, kThemes, kGuns, kCoins, kSkins, kGuns}) {
        drive.tap(shown.button);
        drive.wait(0.5);
        for (const Tab& tab : kTabs) {
            // Compares pointers, which is enough because the copies in the list share them with
            // `kTabs`.
            const bool selected = tab.button == shown.button;
            const std::string trace = std::string(shown.button) + " shows, " + tab.button;
            const std::string icon = fmt::format("level14/scqx_pic_{}{}.png", tab.icon, selected ? "" : "_2");
            // The selected tab turns fully transparent but stays in place, and its highlight node
            // shows instead.
            EXPECT_EQ(drive.expect(tab.button)->getOpacity(), selected ? 0 : 255) << trace;
            EXPECT_NO_THROW(drive.expect(std::string(tab.button) + " > " + icon)) << trace;
            EXPECT_EQ(Finder::findAll(tab.highlight).size(), selected ? 1u : 0u) << trace;
            EXPECT_EQ(Finder::findAll(tab.page).size(), selected ? 1u : 0u) << trace;
        }
    }
}

// Leaving the skin page keeps the two blockers, while leaving the gun or coin page removes them.
// Going from skins to guns must reuse the old pair, not add a second.
TEST_F(TwistedEggTest, OnlyTheGunAndCoinPagesTakeTheBlockersWithThem) {
    struct Case {
        TwistedEgg::Page from, to;
        bool kept;
    };
    for (const auto& [from, to, kept] : {Case{TwistedEgg::kSkinPage, TwistedEgg::kThemePage, true},
                                         Case{TwistedEgg::kSkinPage, TwistedEgg::kGunPage, true},
                                         Case{TwistedEgg::kGunPage, TwistedEgg::kThemePage, false},
                                         Case{TwistedEgg::kCoinPage, TwistedEgg::kThemePage, false}}) {
        open(from);
        // These pointers are only compared after the switch and never followed, as the nodes may
        // be gone by then. If the lookup finds nothing it gives null, which differs from both.
        const Node* upper = shop->getChildByName("mTouchUpBtn");
        const Node* lower = shop->getChildByName("mTouchDownBtn");
        ASSERT_TRUE(upper && lower) << from;
        shop->showNode(to);
        // Expects a pair if it was kept or if the new page is the gun page, and none otherwise.
        EXPECT_EQ(Finder::findAll("mTouchUpBtn").size(), kept || to == TwistedEgg::kGunPage ? 1u : 0u) << from << to;
        EXPECT_EQ(Finder::findAll("mTouchDownBtn").size(), Finder::findAll("mTouchUpBtn").size()) << from << to;
        EXPECT_EQ(shop->getChildByName("mTouchUpBtn") == upper, kept) << from << to;
        EXPECT_EQ(shop->getChildByName("mTouchDownBtn") == lower, kept) << from << to;
    }
}

TEST_F(TwistedEggTest, TheTabOfThePageOnShowOnlyClicks) {
    open(TwistedEgg::kGunPage);
    drive.drag({360, 400}, {360, 700}, 1);
    // Lets the list come to rest after the drag, so that the height noted below can be compared
    // exactly.
    drive.wait(3);
    const Node* rookie = row(list("GunScrollView"), 1);
    const float scrolled = rookie->getWorldBounds().center().y;
    const int clicksBefore = clicks();
    // Drops the callback from opening, so any entry after the tap would mean that the page was
    // built again.
    calls.clear();

    drive.tap(kGuns.button);
    drive.wait(0.5);
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(rookie->isOnStage()) << "the page was not rebuilt";
    EXPECT_EQ(rookie->getWorldBounds().center().y, scrolled);
    EXPECT_THAT(calls, ElementsAre());
}

TEST_F(TwistedEggTest, TheCallbacksTellWhatWasBuiltAndWhatChanged) {
    open(TwistedEgg::kGunPage);
    drive.tap(kSkins.button);
    drive.tap(kCoins.button);
    drive.tap(kThemes.button);
    // The arrow only changes the preview, yet it already runs the theme callback with the shop.
    // The button after it does so again, which makes the two equal entries below.
    drive.tap("themeRightBtn");
    drive.tap("mUser");
    drive.tap(kGuns.button);
    drive.wait(0.5);
    drive.tap("Gun2 > mUseBtn");
    drive.wait(0.5);
    drive.tap(kSkins.button);
    drive.wait(0.5);
    drive.tap("Skin2 > mUseBtn");
    // A name alone stands for a page being built, and one with ":shop" for a change on it. The
    // coin page reports through the gun callback, hence the third entry.
    EXPECT_THAT(calls, ElementsAre("gun", "skin", "gun", "theme", "theme:shop", "theme:shop", "gun", "gun:shop", "skin",
                                   "skin:shop"));
}

TEST_F(TwistedEggTest, AGunWonElsewhereBringsBackTheGunPage) {
    // The gun page is included to show that it too is built anew, with one callback and without a
    // second list.
    for (const TwistedEgg::Page page : {TwistedEgg::kThemePage, TwistedEgg::kCoinPage, TwistedEgg::kGunPage}) {
        open(page);
        calls.clear();
        postNotification(notice::kOnGunUnLock);
        drive.wait(0.5);
        drive.expect(kGuns.page);
        drive.expect(kGuns.highlight);
        EXPECT_EQ(Finder::findAll(kGuns.page).size(), 1u);
        drive.expectNot(kThemes.page);
        drive.expectNot(kCoins.page);
        EXPECT_THAT(calls, ElementsAre("gun")) << page;
    }
}

TEST_F(TwistedEggTest, NothingBeneathTheShopCanBeTouched) {
    int beneath = 0;
    MySprite* button = addButton(runningScene(), "mask9.png", winSize().center(), [&] { ++beneath; });
    // Stretches the picture to the size of the window, so any touch that gets through the shop
    // lands on this button.
    button->setScale(winSize().width / button->getWidth(), winSize().height / button->getHeight());
    for (const TwistedEgg::Page page : {TwistedEgg::kGunPage, TwistedEgg::kThemePage, TwistedEgg::kCoinPage}) {
        open(page);
        // The sky above the tabs, beside the tabs, the list's lower edge, and the middle of the page.
        for (const Vec2 point : {Vec2(600, 1100), Vec2(700, 990), Vec2(360, 20), Vec2(360, 300)}) drive.tap(point);
    }
    EXPECT_EQ(beneath, 0);
    // The backdrop let go of every touch, so the tabs still answer.
    drive.tap(kSkins.button);
    drive.wait(0.5);
    drive.expect(kSkins.page);
}

}  // namespace
