/*
 * Checks the gun and skin pages: which rows are listed and where, how an item is equipped, and how
 * the mark and the frame follow it. Both pages go through the same steps, with a small record
 * holding the names that differ between them. A test opens a page, taps a button or a row, and
 * compares the player's choice with the marks, clicks, callbacks and notifications. Changes to the
 * catalogue, the ad switch or the equipped item are made before the page opens, because the rows
 * are built from them.
 */
#include <gmock/gmock.h>

#include "app/StringTable.h"
#include "core/Text.h"
#include "io/Store.h"
#include "shop/ShopTest.h"
#include "songs/GunModel.h"
#include "songs/SkinModel.h"
#include "songs/SongManager.h"
#include "support/Hammer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Looks at direct children only, and a hidden picture counts as missing. A row may therefore hide
// a mark or drop it with the same result.
bool holds(const Node* parent, std::string_view picture) {
    for (const Node* child : parent->getChildren()) {
        if (child->isVisible() && child->getPicturePath() == picture) return true;
    }
    return false;
}

// Gives one entry for each direct child in child order, so it suits a search for a text rather
// than a comparison of the whole list.
std::vector<std::string> textsOf(const Node* parent) {
    std::vector<std::string> texts;
    for (const Node* child : parent->getChildren()) texts.emplace_back(child->getLabelText());
    return texts;
}

/// A page of guns or of skins, and what is equipped from it.
struct Page {
    TwistedEgg::Page page;
    const char* list;
    const char* row;
};

// The prefix and the id make the name of a row, as in "Gun2 > mUseBtn". Tests tell the pages apart
// by comparing the `row` pointers, not their characters, which works because copies of a `Page`
// carry the same pointer.
constexpr Page kGuns{TwistedEgg::kGunPage, "GunScrollView", "Gun"};
constexpr Page kSkins{TwistedEgg::kSkinPage, "SkinScrollView", "Skin"};

class TwistedEggItemsTest : public ShopTest {
protected:
    int equipped(const Page& page) const {
        return page.page == TwistedEgg::kGunPage ? player->getCurGun() : player->getCurSkin();
    }
    static std::string button(const Page& page, int id) { return fmt::format("{}{} > mUseBtn", page.row, id); }
    // The frame is a child of the same container as the rows, so it scrolls with them and their
    // positions compare directly.
    Node* frame(const Page& page) const { return list(page.list)->getChildByName("xuanzhong"); }

    /// The mark of the item in use is on the row of `id` alone, with the frame around it.
    void expectInUse(const Page& page, int id) {
        // Rows have the tags from 666 and the frame those from 2000, so the range skips whatever
        // is no row. For id 2, the row has tag 668 and the frame 2002. Every other row must show
        // `kk1.png` instead of the mark.
        const Node* rows = list(page.list);
        for (const Node* child : rows->getChildren()) {
            if (child->getTag() < 666 || child->getTag() >= 2000) continue;
            const bool inUse = child->getTag() == id + 666;
            EXPECT_EQ(holds(child, "level14/scqx_bt_3.png"), inUse) << child->getName();
            EXPECT_EQ(holds(child, "level14/kk1.png"), !inUse) << child->getName();
        }
        // Stops here if the frame is hidden, as its tag and height would then say nothing.
        ASSERT_TRUE(frame(page)->isVisible());
        EXPECT_EQ(frame(page)->getTag(), id + 2000);
        EXPECT_EQ(frame(page)->getPositionY(), row(rows, id)->getPositionY());
    }
};

TEST_F(TwistedEggItemsTest, TheGunsAreListedInTheirOrderFromTheTopWithoutThoseOfThemes) {
    open(TwistedEgg::kGunPage);
    const Node* guns = list(kGuns.list);
    const SongManager* catalogue = SongManager::getInstance();
    // Starts one row height above the first row, so the loop can take off 149 each time. The first
    // row belongs at the height less 90 and the last at 149. Three rows need a height of 537 and
    // sit at 447, 298 and 149.
    float above = guns->getContentSize().height - 90 + 149;
    for (int order = 0; order <= catalogue->getGunCount(); ++order) {
        const GunModel* gun = catalogue->getGunListOrder(order);
        // The order may have gaps, which take up no room in the list.
        if (!gun) continue;
        const Node* listed = row(guns, gun->getGunId());
        if (gun->getGunId() == 31 || gun->getGunId() == 32) {
            EXPECT_EQ(listed, nullptr) << gun->getGunId();
            // Skipping here leaves `above` as it was, so the row after a theme's gun must follow
            // without a gap.
            continue;
        }
        ASSERT_NE(listed, nullptr) << gun->getGunId();
        EXPECT_EQ(listed->getName(), fmt::format("Gun{}", gun->getGunId()));
        EXPECT_EQ(listed->getPositionY(), above - 149) << gun->getGunId();
        above = listed->getPositionY();
    }
    EXPECT_EQ(above, 149) << "the last row sits just above the list's edge";

    // A perk that pays shows its number; a badge its kind.
    const Node* echo = row(guns, 12);
    EXPECT_THAT(textsOf(echo), Contains(Text::fill(getLocalString("reward_add"), 15)));
    EXPECT_TRUE(holds(row(guns, 7), "level14/scqx_pic_8.png"));
    EXPECT_TRUE(holds(row(guns, 22), "level14/scqx_pic_7.png"));
    EXPECT_TRUE(holds(row(guns, 23), "level14/new.png"));
    EXPECT_FALSE(holds(row(guns, 1), "level14/new.png"));
}

TEST_F(TwistedEggItemsTest, WithoutAdsTheItemsThatOfferVideosAreLeftOut) {
    // The types are set by hand to get one item of each kind: gun 5 and skin 3 must vanish without
    // ads, while gun 6 stays. The shop is opened again in each round, so the rows are rebuilt
    // under the new switch.
    SongManager* catalogue = SongManager::getInstance();
    catalogue->getGunListId(5)->setGunType(3);
    catalogue->getGunListId(6)->setGunType(2);
    catalogue->getSkinListId(3)->setSkinType(1);
    for (const bool ads : {true, false}) {
        player->adSwitch = ads;
        open(TwistedEgg::kGunPage);
        EXPECT_EQ(row(list(kGuns.list), 5) != nullptr, ads);
        EXPECT_NE(row(list(kGuns.list), 6), nullptr);
        drive.tap("skinBtn");
        drive.wait(0.5);
        EXPECT_EQ(row(list(kSkins.list), 3) != nullptr, ads);
        EXPECT_NE(row(list(kSkins.list), 2), nullptr);
        EXPECT_EQ(row(list(kSkins.list), 26), nullptr) << "the plain skin belongs to a theme";
    }
}

TEST_F(TwistedEggItemsTest, TheButtonOrTheRowEquipsAndTheMarkFollows) {
    for (const Page& page : {kGuns, kSkins}) {
        // A theme is put on first, so that the later 0 proves that equipping an item takes it off.
        player->setCurTheme(2);
        open(page.page);
        expectInUse(page, 1);
        posts.clear();
        const int clicksBefore = clicks();
        const int plainClicksBefore = Audio::getPlayCount("mp3/btn.mp3");

        // The button goes as it is tapped: the row that it stood on is what counts.
        drive.tap(button(page, 2));
        EXPECT_EQ(equipped(page), 2) << page.row;
        EXPECT_EQ(player->getCurTheme(), 0) << "a theme would hide the new " << page.row;
        expectInUse(page, 2);

        // Lets the pause after the first tap run out, or the next one would be ignored.
        drive.wait(0.3);
        const Node* third = row(list(page.list), 3);
        // Taps 120 to the left of the middle of the row, to equip by the row and not by its
        // button.
        drive.tap(third->getWorldBounds().center() - Vec2(120, 0));
        EXPECT_EQ(equipped(page), 3) << page.row;
        expectInUse(page, 3);

        EXPECT_EQ(posts[notice::kChangeThemeTx], 2) << page.row;
        EXPECT_EQ(clicks(), clicksBefore + 2) << page.row;
        // `clicks()` adds up the numbered click sounds only. The skin page plays the plain one as
        // well for each item, and the gun page does not.
        EXPECT_EQ(Audio::getPlayCount("mp3/btn.mp3"), plainClicksBefore + (page.row == kSkins.row ? 2 : 0));
        EXPECT_EQ(Store::getString(page.row == kGuns.row ? "mCurGun" : "mCurSkin"), "3");
    }
}

TEST_F(TwistedEggItemsTest, AFifthOfASecondAfterATapOtherTapsAreIgnored) {
    open(TwistedEgg::kGunPage);
    // The point is measured beforehand, so the second tap follows the first with nothing in
    // between. The same point works once 0.3 seconds have passed, which shows that only the pause
    // held it back.
    const Vec2 second = drive.expect(button(kGuns, 3))->getWorldBounds().center();
    drive.tap(button(kGuns, 2));
    drive.tap(second);
    drive.wait(0.3);
    EXPECT_EQ(player->getCurGun(), 2);
    drive.tap(second);
    EXPECT_EQ(player->getCurGun(), 3);
}

TEST_F(TwistedEggItemsTest, HammeringAnItemEquipsItOnce) {
    for (const Page& page : {kGuns, kSkins}) {
        open(page.page);
        // Opening has already recorded a callback without an object, so the list is emptied to
        // leave only what the taps cause.
        calls.clear();
        posts.clear();
        const int clicksBefore = clicks();
        hammer(drive, button(page, 4));
        EXPECT_EQ(equipped(page), 4);
        EXPECT_EQ(posts[notice::kChangeThemeTx], 1) << page.row;
        EXPECT_EQ(clicks(), clicksBefore + 1) << page.row;
        EXPECT_EQ(std::ranges::count(calls, std::string(page.row == kGuns.row ? "gun:shop" : "skin:shop")), 1);
    }
}

TEST_F(TwistedEggItemsTest, TheRowInUseIsNoButton) {
    open(TwistedEgg::kGunPage);
    calls.clear();
    const int clicksBefore = clicks();
    drive.tap("Gun1 > mUseBtn");
    drive.tap("Rookie");
    drive.wait(0.5);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_THAT(calls, ElementsAre());
    // Asks for the key itself. Reading `posts` with brackets would add an entry of 0, and this
    // check would then fail.
    EXPECT_THAT(posts, Not(Contains(testing::Key(notice::kChangeThemeTx))));
}

TEST_F(TwistedEggItemsTest, AGunOfAThemeIsInUseWithoutARow) {
    // Gun 31 is left out of the list, so there is no row to mark and the frame has to stay hidden
    // until a listed gun is chosen.
    player->setCurGun(31);
    open(TwistedEgg::kGunPage);
    EXPECT_FALSE(frame(kGuns)->isVisible());
    drive.expectNot("level14/scqx_bt_3.png");

    const int clicksBefore = clicks();
    drive.tap(button(kGuns, 2));
    EXPECT_EQ(player->getCurGun(), 2);
    expectInUse(kGuns, 2);
    EXPECT_EQ(clicks(), clicksBefore) << "the frame comes without its pulse";
}

TEST_F(TwistedEggItemsTest, RowsScrolledOutOfTheListTakeNoTaps) {
    // After a switch from the gun page, a row of skins scrolled up under the tabs is out of sight and out of reach.
    open(TwistedEgg::kGunPage);
    drive.tap("skinBtn");
    drive.wait(0.5);
    auto* view = shop->getChildByName<ScrollView>(kSkins.list);
    // Moves the rows up by 460, which takes the second one above the list's edge.
    view->setContentOffset(view->getContentOffset() + Vec2(0, 460));
    const Node* hidden = row(list(kSkins.list), 2)->getChildByName("mUseBtn");
    const Vec2 point = hidden->getWorldBounds().center();
    // These two guards prove that the point lies between the list and the coin bar. Without them a
    // tap that landed elsewhere would leave skin 1 on and pass for the wrong reason.
    ASSERT_GT(point.y, winSize().height / 2 + 300) << "above the list";
    ASSERT_LT(point.y, winSize().height - 100) << "below the coin bar";
    drive.tap(point);
    drive.wait(0.5);
    EXPECT_EQ(player->getCurSkin(), 1);
}

}  // namespace
