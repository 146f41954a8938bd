/*
 * Checks the small rating row that shows a count as lit stars, or as crowns once the count passes
 * three. picturesOf() reads the pictures of the visible slots from left to right, so a single
 * comparison covers kind, lighting and hidden slots. The remaining tests look at spacing and at
 * the brief flash of lit slots.
 */
#include "home/StarCrownView.h"

#include "RatingPictures.h"
#include "scene/Sprite.h"
#include "support/GameTest.h"

namespace {

using namespace ratingPicture;

class StarCrownViewTest : public GameTest {
protected:
    StarCrownView* rating(int count, bool showUnlit = true) {
        return show(StarCrownView::create(count, kStar, kNoStar, kCrown, kNoCrown, showUnlit));
    }

    static std::vector<std::string_view> picturesOf(const StarCrownView* view) {
        std::vector<std::string_view> pictures;
        // getStarSprite() returns null past the last slot, which ends the loop.
        for (int i = 0; const Sprite* slot = view->getStarSprite(i); ++i) {
            if (slot->isVisible()) pictures.push_back(slot->getPicturePath());
        }
        return pictures;
    }
};

TEST_F(StarCrownViewTest, CountsStarsThenCrownsAndClampsTheRest) {
    // Counts above 3 start again with crowns, so 4 is one crown and two unlit ones. -2 counts as
    // 0, and 9 as the full 6.
    const std::vector<std::pair<int, std::vector<std::string_view>>> cases{
        {-2, {kNoStar, kNoStar, kNoStar}}, {2, {kStar, kStar, kNoStar}},  {3, {kStar, kStar, kStar}},
        {4, {kCrown, kNoCrown, kNoCrown}}, {9, {kCrown, kCrown, kCrown}},
    };
    for (const auto& [count, pictures] : cases) EXPECT_EQ(picturesOf(rating(count)), pictures) << count;
}

TEST_F(StarCrownViewTest, HiddenSlotsNarrowTheRowWithoutMovingTheOthers) {
    StarCrownView* full = rating(2);
    StarCrownView* bare = rating(2, false);
    EXPECT_EQ(picturesOf(bare).size(), 2u);
    // Two of three slots are shown, hence two thirds of the width.
    EXPECT_FLOAT_EQ(bare->getWidth(), full->getWidth() * 2 / 3);
    EXPECT_EQ(bare->getStarSprite(1)->getPosition(), full->getStarSprite(1)->getPosition());

    // -25 pulls the outer slots towards the middle one: the left moves 25 to the right, the right
    // 25 to the left. `bare` was not changed and serves as the reference.
    full->setStarPos(-25);
    EXPECT_FLOAT_EQ(full->getStarSprite(0)->getPositionX(), bare->getStarSprite(0)->getPositionX() + 25);
    EXPECT_FLOAT_EQ(full->getStarSprite(2)->getPositionX(), bare->getStarSprite(2)->getPositionX() - 25);
}

TEST_F(StarCrownViewTest, FlashesItsLitSlotsOnce) {
    StarCrownView* view = rating(1);
    view->setFlashPng(kFlash, kFlash);
    view->flash(0.5f);
    drive.wait(0.55);
    // Just after 0.5 the lit slot shows the flash picture while the two unlit ones keep theirs. By
    // 0.85 the star is back.
    EXPECT_EQ(picturesOf(view), (std::vector<std::string_view>{kFlash, kNoStar, kNoStar}));
    drive.wait(0.3);
    EXPECT_EQ(picturesOf(view).front(), kStar);
}

}  // namespace
