/*
 * Checks how a 720x1280 view is centred in a window and how window points map into it.
 */
#include "Letterbox.h"

#include <gtest/gtest.h>

TEST(Letterbox, CentresTheViewAndMapsThePointerIntoIt) {
    // The height limits the scale to 640 / 1280 = 0.5, so the view is 360 wide and starts at (1000
    // - 360) / 2 = 320.
    const Letterbox wide({720, 1280}, {1000, 640});
    EXPECT_EQ(wide.getViewport(), Rect(320, 0, 360, 640));
    EXPECT_EQ(wide.toWorld({320, 0}), Vec2(0, 1280));
    EXPECT_EQ(wide.toWorld({590, 480}), Vec2(540, 320));
    EXPECT_LT(wide.toWorld({100, 100}).x, 0);

    const Letterbox tall({720, 1280}, {360, 840});
    EXPECT_EQ(tall.getViewport(), Rect(0, 100, 360, 640));
    EXPECT_EQ(tall.toWorld({360, 740}), Vec2(720, 0));
}

TEST(Letterbox, TheWindowOpensAsLargeAsFitsUpToTheDesignSize) {
    EXPECT_EQ(Letterbox::chooseWindowSize({3840, 2160}), Size(720, 1280));
    EXPECT_EQ(Letterbox::chooseWindowSize({1920, 1080}), Size(576, 1024));
    EXPECT_EQ(Letterbox::chooseWindowSize({450, 2000}), Size(450, 800));
}
