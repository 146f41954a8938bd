/*
 * Draws labels into an image and measures the box of pixels that have exactly one colour, then
 * compares it with the size the label reports. Letters, outline and shadow are told apart by
 * colour, so one label can be measured once for each. The numbers rest on a line being 1.2 times
 * the font size high.
 */
#include "scene/Label.h"

#include "platform/Canvas.h"

namespace {

struct Labels : Canvas {
    /// Around the pixels of that colour, from the label's bottom left corner.
    static Rect inkOf(Label* label, Color color = Color::White) {
        // Leaves room for ink outside the label, such as an outline of 4 or a shadow 8 below. The
        // label itself is moved and stays moved.
        constexpr int kMargin = 20;
        label->setAnchorPoint({});
        label->setPosition(kMargin, kMargin);
        const Image image =
            Snapshot::ofNode(*label, {label->getWidth() + 2 * kMargin, label->getHeight() + 2 * kMargin});
        // Starts inside out so that the first match sets all four edges. Right and top are
        // exclusive: a single pixel at x 20 gives 20 and 21, a width of 1. With no match the size
        // comes out negative.
        int left = image.width, right = 0, bottom = image.height, top = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Image rows run from the top while y here runs from the bottom. Blended edge
                // pixels don't match and are left out.
                if (image.at(x, image.height - 1 - y) != color) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
        return {left - kMargin, bottom - kMargin, right - left, top - bottom};
    }
};

TEST_F(Labels, EveryScriptDrawsInsideTheSameLineWithoutMissingGlyphs) {
    for (const char* text :
         {"Größe çà", "Настройки", "设置语言", "ひらがな", "한국어", "الإعدادات", "ภาษาไทย", "Tiếng Việt"}) {
        EXPECT_EQ(TextBlock::get(text, {})->getMissingGlyphCount(), 0) << text;
        Label* label = Label::create(text, 40);
        const Rect ink = inkOf(label);
        EXPECT_EQ(label->getHeight(), 48) << text;
        EXPECT_GT(ink.size.width, label->getWidth() * 0.8f) << text;
        EXPECT_NEAR(ink.center().y, 24, 8) << text;
    }
    EXPECT_EQ(TextBlock::get("\U0010fffd", {})->getMissingGlyphCount(), 1);
    // The bytes are the first two of a three-byte character. The broken end must still take up
    // width instead of vanishing.
    EXPECT_GT(Label::create("cut \xe8\xae", 40)->getWidth(), Label::create("cut ", 40)->getWidth());
}

TEST_F(Labels, WrapAndAlignInsideTheirDimensions) {
    Label* wrapped = Label::create("one two three four", 20, {100, 0});
    // A height of 0 leaves the height to the text: two lines of 24.
    EXPECT_EQ(wrapped->getContentSize(), Size(100, 48));
    wrapped->setString("");
    EXPECT_EQ(wrapped->getLineCount(), 0);

    const Rect topLeft = inkOf(Label::create("H", 40, {200, 148}));
    const Rect middle = inkOf(Label::create("H", 40, {200, 148}, HAlign::Center, VAlign::Center));
    const Rect bottomRight = inkOf(Label::create("H", 40, {200, 148}, HAlign::Right, VAlign::Bottom));
    EXPECT_LT(topLeft.minX(), 8);
    EXPECT_NEAR(middle.center().x, 100, 2);
    EXPECT_NEAR(middle.center().y, 74, 3);
    EXPECT_GT(bottomRight.maxX(), 192);
    EXPECT_EQ(topLeft.minY() - bottomRight.minY(), 100);
}

TEST_F(Labels, ShrinkToFitAndGrowBack) {
    Label* line = Label::create("Einstellungen speichern", 40);
    line->setMaxWidth(250);
    EXPECT_NEAR(line->getWidth(), 245, 5);
    line->setString("OK");
    EXPECT_EQ(line->getShownFontSize(), 40);

    Label* boxed = Label::create("Far too many words for so small a box", 40, {200, 80});
    EXPECT_GE(inkOf(boxed).minY(), 0);
    boxed->setString("Einstellungen");
    // The box has room for more than one line, yet a single long word must shrink and not be
    // broken.
    EXPECT_EQ(boxed->getLineCount(), 1);
}

TEST_F(Labels, OutlineSurroundsTheLettersAndTheShadowFollowsThem) {
    Label* outlined = Label::create("H", 60);
    outlined->enableOutline(kRed, 4);
    // The outline adds 4 on the left and 4 on the right.
    EXPECT_NEAR(inkOf(outlined, kRed).size.width, inkOf(outlined).size.width + 8, 1);

    Label* shadowed = Label::create("H", 60);
    shadowed->enableShadow(kBlue, {5, -8});
    // Only the right and lower edges are compared, as the shadow sticks out from under the letters
    // there.
    EXPECT_EQ(inkOf(shadowed, kBlue).maxX(), inkOf(shadowed).maxX() + 5);
    EXPECT_EQ(inkOf(shadowed, kBlue).minY(), inkOf(shadowed).minY() - 8);
}

}  // namespace
