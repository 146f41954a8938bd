/*
 * Checks the path of 30 checkpoints: the look of its points, the road between them, the opening
 * scroll position and the play button. showPathAt() builds a fresh view for a given current
 * checkpoint, so one test can go through many of them. The helpers then translate a checkpoint or
 * a walking position into the list's items, which are stored from the far end of the path to its
 * start.
 */
#include "home/LevelView.h"

#include <fmt/format.h>

#include "home/LevelViewItem.h"
#include "player/GameData.h"
#include "support/GameTest.h"
#include "ui/Package.h"

namespace {

class LevelViewTest : public GameTest {
protected:
    // The checkpoint is set before the view is created and refreshed. Removing the old children
    // first keeps Finder from meeting two paths, and leaves any earlier `view` pointer unusable.
    void showPathAt(int checkpoint) {
        GameData::getInstance()->setCurCheckpoint(checkpoint);
        runningScene()->removeAllChildren();
        view = LevelView::create();
        ui::Root::create(runningScene(), 1)->addChild(view);
        view->refreshList();
        drive.step();
    }

    // The list has 20 items, and walking position 0 is the last of them.
    ui::Component* item(int index) const { return view->getChild<ui::List>("listLv")->getItems().at(19 - index); }

    // Three checkpoints share two items: two points on the first, one on the second. Checkpoint 14
    // has place 1, so it is loadP2 of item 13 / 3 * 2 + 0 = 8. Checkpoint 15 has place 2 and is
    // loadP3 of item 9.
    ui::Loader* slotOf(int checkpoint) const {
        const int place = (checkpoint - 1) % 3;
        return item((checkpoint - 1) / 3 * 2 + place / 2)->getChild<ui::Loader>(fmt::format("loadP{}", place + 1));
    }

    /// The road of the first items in walking order: '#' reached, '.' ahead, ' ' hidden.
    std::string road(int items) const {
        std::string pieces;
        for (int index = 0; index < items; ++index) {
            // Odd items are walked in the opposite direction, so their two middle pieces swap
            // places.
            const bool back = index % 2 == 1;
            for (const char* name : {"comL2", back ? "comL4" : "comL3", back ? "comL3" : "comL4", "comL1"}) {
                const auto* line = item(index)->getChild<LevelLine>(name);
                pieces += !line->isVisible() ? ' ' : line->getController("c1")->getSelectedIndex() == 1 ? '#' : '.';
            }
        }
        return pieces;
    }

    LevelView* view = nullptr;
};

TEST_F(LevelViewTest, MarksEveryCheckpointAsPassedCurrentOrAhead) {
    showPathAt(14);
    for (int n = 1; n <= 30; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(slotOf(n)->getUrl(), n < 14    ? LevelPoint::kPassed
                                       : n == 14 ? LevelPoint::kCurrent
                                                 : LevelPoint::kAhead);
        const auto* point = slotOf(n)->getComponent<LevelPoint>();
        EXPECT_EQ(point->getChild<ui::Text>("textLevel")->getText(), std::to_string(n));
        // Every fifth checkpoint carries a gift.
        EXPECT_EQ(point->getChild("imgGift")->isVisible(), n % 5 == 0);
    }
}

TEST_F(LevelViewTest, LightsTheRoadUpToTheCurrentCheckpoint) {
    // Three items give twelve pieces, the first of them hidden before checkpoint 1. Reaching
    // checkpoint 2 lights two pieces, checkpoint 3 five and checkpoint 4 eight. At 31 the whole
    // path is behind the player.
    const std::pair<int, const char*> cases[] = {
        {1, " ..........."}, {2, " ##........."}, {3, " #####......"}, {4, " ########..."}, {31, " ###########"}};
    for (const auto& [checkpoint, expected] : cases) {
        showPathAt(checkpoint);
        EXPECT_EQ(road(3), expected) << "at " << checkpoint;
    }
    // Still the view for checkpoint 31: past checkpoint 30 the last two pieces are hidden.
    EXPECT_TRUE(road(20).ends_with("##  "));
}

TEST_F(LevelViewTest, OpensWithTheCurrentCheckpointInSightAboveTheButton) {
    for (const int checkpoint : {1, 2, 3, 4, 5, 6, 17, 28, 29, 30}) {
        SCOPED_TRACE(checkpoint);
        showPathAt(checkpoint);
        const Rect point = slotOf(checkpoint)->getWorldBounds();
        // The whole point has to lie above the button's top edge and below the top of the screen.
        EXPECT_GT(point.minY(), drive.expect("btnPlay")->getWorldBounds().maxY());
        EXPECT_LT(point.maxY(), winSize().height);

        const auto markers = Finder::findAll("marker");
        // The marker stands over the current point, except at the last checkpoint, which has none.
        ASSERT_EQ(markers.size(), checkpoint == 30 ? 0u : 1u);
        for (const Node* marker : markers) EXPECT_NEAR(marker->getWorldBounds().center().x, point.center().x, 1);
    }
}

TEST_F(LevelViewTest, PlaysUpToTheLastCheckpointAndNoFurther) {
    int plays = 0;
    // `plays` is not reset: 30 raises it to 1, and 31 must leave it there. The tap before the
    // callback is set checks that the button copes without one.
    for (const int checkpoint : {30, 31}) {
        showPathAt(checkpoint);
        drive.tap("level : 30");
        view->setPlayCallback([&] { ++plays; });
        drive.tap("level : 30");
        EXPECT_EQ(plays, 1) << "at " << checkpoint;
    }
    EXPECT_TRUE(view->getChild("btnPlay")->isGrayed());
}

}  // namespace
