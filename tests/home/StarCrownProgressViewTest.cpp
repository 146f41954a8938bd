/*
 * Checks the progress view that fills three star bars and then, in the same places, three crown
 * bars. The tile count is measured against six marks, three for each kind. The tests set a count,
 * then read the fills of the visible bars through shownFills(), so they also see which set is on
 * show.
 */
#include "home/StarCrownProgressView.h"

#include "RatingPictures.h"
#include "gui/vkrUIProgressBar.h"
#include "myad/Shots.h"
#include "support/GameTest.h"

namespace {

using namespace ratingPicture;

class StarCrownProgressViewTest : public GameTest {
protected:
    StarCrownProgressViewTest() {
        // The view gets a pointer to `marks`, a member already initialised when this body runs and
        // alive as long as the fixture.
        view = show(StarCrownProgressView::create(&marks, kStar, kNoStar, kCrown, kNoCrown));
        view->setPosition(winSize().center());
    }

    std::vector<float> shownFills() const {
        std::vector<float> fills;
        // getBar() returns null past the last bar, which ends the loop. Hidden bars are left out.
        for (int i = 0; const vkrUIProgressBar* bar = view->getBar(i); ++i) {
            if (bar->isVisible()) fills.push_back(bar->getPercentage());
        }
        return fills;
    }

    StarCrownProgressView::Marks marks{10, 20, 30, 40, 50, 60};
    StarCrownProgressView* view = nullptr;
};

TEST_F(StarCrownProgressViewTest, FillsTheStarsAndThenTheCrowns) {
    // 15 lies halfway between the marks 10 and 20, so the second bar shows 50. The stars stay up
    // to and including 30. 31 is the first crown count, a tenth of the way to 40, and 90 is held
    // at full.
    const std::vector<std::pair<int, std::vector<float>>> cases{
        {0, {0, 0, 0}},   {15, {100, 50, 0}},   {30, {100, 100, 100}},
        {31, {10, 0, 0}}, {55, {100, 100, 50}}, {90, {100, 100, 100}},
    };
    for (const auto& [tiles, fills] : cases) {
        view->setProgressTiles(tiles);
        EXPECT_EQ(shownFills(), fills) << tiles;
        EXPECT_EQ(view->isStar(), tiles <= 30) << tiles;
    }
    // Bar 3 is the first crown and lies exactly over the first star.
    EXPECT_EQ(view->getBar(3)->getPosition(), view->getBar(0)->getPosition());

    view->setProgressTiles(25);
    view->setAnchorPoint(anchor::kCenter);
    view->setScale(3);
    saveShot(drive, "star-crown-progress");
}

TEST_F(StarCrownProgressViewTest, AMarkReachedExactlyFlashesOnceFlashingIsOn) {
    view->setProgressTiles(20);
    drive.expectNot("progressFlash");

    view->setFlashPng(kFlash, kFlash);
    // The count steps back to 19 so that the mark at 20 can be reached anew, this time with flash
    // pictures set.
    view->setProgressTiles(19);
    drive.expectNot("progressFlash");
    view->setProgressTiles(20);
    const Node* light = drive.expect("progressFlash");
    // 20 is the second mark, so the light sits on bar 1.
    EXPECT_EQ(light->getPosition(), view->getBar(1)->getPosition());
    drive.wait(1);
    drive.expectNot("progressFlash");
}

TEST_F(StarCrownProgressViewTest, WithoutMarksItStaysEmpty) {
    // Without marks there is nothing to measure 12 tiles against: the bar stays at 0 and the view
    // on its stars.
    auto* bare = show(StarCrownProgressView::create(nullptr, kStar, kNoStar, kCrown, kNoCrown));
    bare->setProgressTiles(12);
    EXPECT_TRUE(bare->isStar());
    EXPECT_FLOAT_EQ(bare->getBar(0)->getPercentage(), 0);
}

}  // namespace
