/*
 * Exercises small interface pieces in a running scene and checks what they show and leave behind.
 * Most tests put a node on screen, let time pass through drive, then read the node, the scene or a
 * cache back. Table shares one table view between its tests: its callbacks build a cell when none
 * can be reused and fill it from the fixture's word, so changing word shows which cells were
 * filled again. The string test needs no scene and stands outside the fixtures.
 */
#include <gmock/gmock.h>

#include "gui/CBackgroundControl.h"
#include "gui/CPagePoint.h"
#include "gui/Kit.h"
#include "gui/TextureTracker.h"
#include "gui/vkrUIProgressBar.h"
#include "gui/vkrUITableView.h"
#include "gui/vkrUiGlobalData.h"
#include "gui/vkrUtils.h"
#include "io/Files.h"
#include "io/Store.h"
#include "render/TextureCache.h"
#include "scene/BitmapLabel.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widget = GameTest;

constexpr char kPicture[] = "img/dialog_bg.png";

/// Numbered rows in the bottom 500 points of the screen; the first row is twice as high as the others.
class Table : public GameTest {
protected:
    Table() {
        table->setTabelViewNonFixCellSizeCallback([](TableView*, int index) { return Size(720, index ? 100 : 200); });
        // A null cell means there is none to reuse, so one has to be added first. After that
        // getCurrentCell gives the cell to fill in both cases, which is why the title is looked up
        // there and not on the argument. The callback reads word when it runs, so a later change
        // shows only in cells that are filled afterwards.
        table->setCellProcessCallback([this](TableViewCell* cell) {
            if (!cell) {
                addText(table->addCell(), "", 30, {360, 50}, {.name = "title"});
                ++cellsMade;
            }
            auto* title = table->getCurrentCell()->getChildByName<Label>("title");
            title->setString(fmt::format("{} {}", word, table->mCurrentIndex));
        });
        // The count takes effect through reloadData, so a test that changes mCellCount has to
        // reload as well.
        table->mCellCount = 100;
        table->reloadData();
    }

    vkrUITableView* table = put(runningScene(), vkrUITableView::create({720, 500}, {720, 10}), {360, 250});
    std::string word = "row";
    int cellsMade = 0;
};

}  // namespace

TEST_F(Table, ReusesCellsWhileItScrollsAndTellsWhichWasTouched) {
    int touched = -1;
    table->setCellTouchCallback([&](TableViewCell* cell) { touched = cell->getIndex(); });
    // Row 0 takes the top 200 points of the table, from y 500 down to 300, and row 1 the next 100,
    // so a tap at y 250 lands in row 1.
    drive.tap(Vec2(100, 250));
    EXPECT_EQ(touched, 1);

    // Five drags of 460 points move the rows up by about 2300. The point at y 250 is then 2550
    // below the top of the list, which is row 24; the looser bound of 15 below leaves room for how
    // the scrolling settles.
    for (int i = 0; i < 5; ++i) drive.drag({100, 20}, {100, 480}, 0.5);
    drive.wait(3);
    drive.expectNot("row 1");
    drive.tap(Vec2(100, 250));
    EXPECT_GT(touched, 15);
    // A view of 500 points shows at most six rows of 100 at once, so seven cells allow one spare.
    // More would mean that cells are made for rows instead of being reused.
    EXPECT_LE(cellsMade, 7);

    word = "song";
    // The touched row is still on screen, so its new word with the old number shows that a refresh
    // refills the visible cells and keeps the scroll position.
    table->refreshTable();
    drive.expect(fmt::format("song {}", touched));
}

TEST_F(Table, IgnoresIndexesThatItDoesNotHave) {
    table->mCellCount = 1;
    table->reloadData();
    word = "song";
    // With one row, 1 is the first index past the end and -1 lies before the start. The title
    // still reads "row 0" although word has changed, so neither call refilled or removed the cell.
    table->updateCellAtIndex(1);
    table->removeCellAtIndex(-1);
    drive.expect("row 0");
    table->updateCellAtIndex(0);
    drive.expect("song 0");

    table->removeCellAtIndex(0);
    // The second removal meets an empty table, and the count has to stay at 0 instead of dropping
    // to -1.
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->mCellCount, 0);
    drive.expectNot("song 0");
}

TEST_F(Widget, ABarsNewAnimationReplacesTheRunningOne) {
    auto* bar = show(vkrUIProgressBar::create(kPicture, kPicture));
    std::string ended;
    bar->animToVal(1, 100, [&] { ended += "first"; });
    drive.wait(0.5);
    // The new animation starts from where the first one stands: 50 after half of its second. Half
    // a second later it is midway between 50 and 20, at 35, give or take a few frames.
    bar->animToVal(1, 20, [&] { ended += "second"; });
    drive.wait(0.5);
    EXPECT_NEAR(bar->getPercentage(), 35, 3);
    // This wait also passes the moment at which the first animation would have ended, so a
    // callback left over from it would show up in ended.
    drive.wait(0.6);
    EXPECT_EQ(bar->getPercentage(), 20);
    EXPECT_EQ(ended, "second");

    bar->setProgress("");
    drive.step();
    bar->setDirection(vkrUIProgressBar::eProgressDirection::RightToLeft);
    bar->animToVal(1, 50);
    EXPECT_EQ(bar->getPercentage(), 0);
}

TEST_F(Widget, AScrollingBackgroundNeverOpensAGap) {
    using enum CBackgroundControl::EBgDirection;
    for (const auto& [direction, speed] : {std::pair(Horizontal, 700), {Horizontal, -700}, {Automatic, 700}}) {
        auto* strip = show(CBackgroundControl::create(kPicture, kPicture, direction));
        const auto along = [horizontal = direction == Horizontal](Vec2 v) { return horizontal ? v.x : v.y; };
        const float length = along(strip->getBackground1()->at(1, 1));
        const Vec2 start = strip->getBackground1()->getPosition();
        strip->setMoveSpeed(speed);
        strip->start();
        drive.step();
        // A positive speed moves the strip towards lower coordinates. One step is a sixtieth of a
        // second, so 700 gives about 11.67 points.
        EXPECT_NEAR(along(start - strip->getBackground1()->getPosition()), speed / 60.0, 0.01);
        for (int frame = 0; frame < 200; ++frame) {
            drive.step();
            const float first = along(strip->getBackground1()->getPosition());
            const float second = along(strip->getBackground2()->getPosition());
            // Centres exactly one length apart leave neither a gap nor an overlap. The bound on
            // the lower piece keeps the pair from drifting off together, which the distance alone
            // would not show. ASSERT stops at the first bad frame instead of reporting each of the
            // 200.
            ASSERT_NEAR(std::abs(first - second), length, 0.1);
            ASSERT_LE(std::abs(std::min(first, second)), length / 2 + 0.1);
        }
    }
}

TEST_F(Widget, ASpeedUpEndsInRealTimeOrWithItsBackground) {
    auto* strip = show(CBackgroundControl::create(kPicture, kPicture, {}));
    int ends = 0;
    strip->setSpeedUpEndCall([&] { ++ends; });
    strip->speedUpByTime(2, 3);
    drive.wait(1.9);
    // The two seconds are real ones: counted in sped-up time they would be over after two thirds
    // of a second, and the scale would be back at 1 by now.
    EXPECT_EQ(Director::get().getTimeScale(), 3);
    drive.wait(0.2);
    EXPECT_EQ(Director::get().getTimeScale(), 1);

    strip->speedUpByTime(2, 3);
    // The time scale belongs to the Director and would outlast the strip, so removing the strip
    // has to restore it. The end callback is not called for a speed-up that was cut short, hence
    // ends stays at 1.
    strip->removeFromParent();
    EXPECT_EQ(Director::get().getTimeScale(), 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(Widget, AScreenSurvivesItsMissingAssets) {
    Sprite* panel = addSprite(runningScene(), "nowhere.png", {});
    EXPECT_EQ(panel->getName(), "");
    scaleToFit(panel, {100, 100});
    panel->runAction(animateNumbered("nowhere%d.png", 1, 1, 0.1f));
    addCaptionText(addButton(panel, "nowhere.png", {}, [] {}), "OK", 30);
    // Without its picture the nine-slice still takes the size asked for, so a layout around it
    // holds.
    EXPECT_EQ(addNineSlice(panel, "nowhere.png", {}, {30, 20}, {})->getContentSize(), Size(30, 20));
    EXPECT_EQ(vkr_CreateMySprite("nowhere.png", [] {}), nullptr);
    EXPECT_EQ(addParticles(panel, "nowhere.plist", {}), nullptr);
    bool ended = false;
    // The end callback has to come even when nothing can be played, or a caller that waits for it
    // would never go on.
    playArmatureOnce(panel, "nowhere.ExportJson", "idle", {}, {}, [&] { ended = true; });
    EXPECT_TRUE(ended);
    // The distinct assets are nowhere.png, nowhere1.png, nowhere.plist and nowhere.ExportJson. The
    // first is asked for several times but counts once.
    EXPECT_EQ(Log::takeBadAssets().size(), 4u);
    drive.wait(0.2);
}

TEST_F(Widget, RowsAreCentredWhateverTheirAnchorsAndScales) {
    Node* icon = addTouchArea(nullptr, {40, 40}, {}, nullptr, {.anchor = anchor::kTopRight, .scale = 0.5f});
    Node* price = addTouchArea(nullptr, {70, 30}, {}, nullptr);
    // The icon is 20 wide after scaling, so the row takes 20 + 10 + 70 = 100 points and starts at
    // x 50, with the price at 80. The null entry adds neither width nor a gap.
    centerRow({icon, nullptr, price}, {100, 50}, 10);
    EXPECT_EQ(icon->getBoundingBox(), Rect(50, 40, 20, 20));
    EXPECT_EQ(price->getBoundingBox(), Rect(80, 35, 70, 30));
}

TEST_F(Widget, PageDotsMarkOnePage) {
    auto* dots = CPagePoint::create("flash.png", "mask9.png", 3, 0);
    // Indexes count from 0, so 2 is the last dot; dot 0, marked at creation, has to get its plain
    // picture back.
    dots->setShowIndex(2);
    std::vector<std::string_view> pictures;
    for (const Node* dot : dots->getChildren()) pictures.push_back(dot->getPicturePath());
    EXPECT_THAT(pictures, ElementsAre("mask9.png", "mask9.png", "flash.png"));
}

TEST_F(Widget, ASecondFlashReplacesTheFirst) {
    std::string ended;
    vkr_DoFlash(20, [&] { ended += "first"; });
    vkr_DoFlash(20, [&] { ended += "second"; });
    drive.wait(0.5);
    EXPECT_EQ(ended, "second");
    EXPECT_EQ(runningScene()->getChildrenCount(), 0);
}

TEST_F(Widget, ASavedPictureReplacesTheLastOne) {
    Sprite* sprite = addSprite(nullptr, "mask9.png", {}, {.anchor = anchor::kBottomLeft});
    ASSERT_TRUE(vkr_SaveToFile(*sprite, {.name = "first.png"}));
    ASSERT_TRUE(vkr_SaveToFile(*sprite, {.name = "second.png", .directory = "shots/"}));
    // Saving deletes the picture saved before, even when the new one goes to another folder. The
    // path of the latest is kept in the store under the key read below.
    EXPECT_FALSE(Files::exists(saveFolder.path() + "first.png"));
    EXPECT_EQ(vkr_CreateSprite(Store::getString("preSaveImageFile"))->getContentSize(), sprite->getContentSize());
}

TEST_F(Widget, TheTrackerPushesOutTheLeastUsedTexture) {
    TextureCache::load(kPicture);
    TextureCache::load("mask9.png");
    // Six different keys are pushed. The repeated kPicture makes mask9.png the one unused for
    // longest, so it is dropped first; without the repeat it would be kPicture.
    for (const char* key : {kPicture, "mask9.png", kPicture, "a", "b", "c", "d"}) _pushToMySpriteVector(key);
    EXPECT_EQ(TextureCache::find("mask9.png"), nullptr);
    EXPECT_NE(TextureCache::find(kPicture), nullptr);
    _clearMySpriteVector();
    EXPECT_EQ(TextureCache::find(kPicture), nullptr);
}

TEST_F(Widget, TheFirstSearchPathHidesOnlyTheFilesThatItHas) {
    Files::write(saveFolder.path() + "flash.png", "replaced");
    // The written file is found first under its bare name, while mask9.png, which the folder
    // lacks, is still found along the remaining paths.
    vkr_SetFirstSearchPath(saveFolder.path());
    EXPECT_EQ(Files::read("flash.png", Files::kPictureLimit), "replaced");
    EXPECT_TRUE(Files::exists("mask9.png"));
}

TEST_F(Widget, AKitLabelInAPictureFontIsScaledOnlyByAKnownSize) {
    vkrUiGlobalData& defaults = *vkrUiGlobalData::getInstance();
    // Puts the shared defaults back even when the ASSERT below leaves the test early, so that
    // later tests do not inherit them. live must stay declared before kept, which is copied from
    // it.
    const struct Restore {
        vkrUiGlobalData& live;
        const vkrUiGlobalData kept = live;
        ~Restore() { live = kept; }
    } restore{defaults};
    defaults.fontName = "widgets/clock.fnt";
    defaults.fontSize = 30;
    // The scale is the wanted size over the unscaled one, here 30 / 60 = 0.5. A zero or negative
    // size gives no usable ratio, so the label stays at 1.
    for (const auto& [unscaledSize, scale] : {std::pair{60.0f, 0.5f}, {0.0f, 1.0f}, {-30.0f, 1.0f}}) {
        defaults.bitmapFontSize = unscaledSize;
        Node* label = vkr_CreateLabel("12");
        ASSERT_NE(dynamic_cast<BitmapLabel*>(label), nullptr);
        EXPECT_FLOAT_EQ(label->getScale(), scale) << unscaledSize;
    }
}

TEST(SplitString, KeepsOnlyPiecesThatEndAtASeparator) {
    // "rest" is dropped because no separator follows it, while the nothing between two separators
    // counts as an empty piece.
    EXPECT_THAT(splitString("a, , b, rest", ", "), ElementsAre("a", "", "b"));
    EXPECT_THAT(splitString("abc", ""), IsEmpty());
}
