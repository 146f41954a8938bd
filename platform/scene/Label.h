// Text, anchored at its centre. The content size follows the text at once.
//  - Dimensions fix the content size: a width wraps the lines, a height places them by the vertical alignment, and 0
//    leaves that side to the text. Text too tall for a fixed height shrinks to fit.
//  - A maximum size fixes nothing; it only shrinks the font of a text that would exceed it, as translations may.
//  - The tint and the opacity apply to the text, its outline and its shadow alike.
#pragma once

#include "render/TextBlock.h"
#include "scene/Node.h"

class Label : public Node {
public:
    static Label* create(std::string_view text, float fontSize, Size dimensions = {}, HAlign horizontal = HAlign::Left,
                         VAlign vertical = VAlign::Top);
    Label();
    Label(std::string_view text, float fontSize, Size dimensions = {}, HAlign horizontal = HAlign::Left,
          VAlign vertical = VAlign::Top);

    const std::string& getString() const { return mString; }
    virtual void setString(std::string_view text);

    READONLY(float, FontSize, 24);
    void setFontSize(float size);
    /// Whatever path or family it names resolves to the game's one typeface (see TextBlock).
    SHOWN_PROPERTY(std::string, FontName);

    READONLY(Size, Dimensions);
    void setDimensions(Size dimensions);
    READONLY(HAlign, HorizontalAlignment, HAlign::Left);
    void setHorizontalAlignment(HAlign alignment);
    SHOWN_PROPERTY(VAlign, VerticalAlignment, VAlign::Top);

    /// A side of 0 has no limit.
    READONLY(Size, MaxSize);
    void setMaxSize(Size size);
    void setMaxWidth(float width) { setMaxSize({width, mMaxSize.height}); }
    /// The font size after shrinking.
    READONLY(float, ShownFontSize, 24);
    int getLineCount() const { return mBlock ? mBlock->getLineCount() : 0; }

    SHOWN_PROPERTY(Color, TextColor);
    void enableShadow(Color color, Vec2 offset = {2, -2});
    void enableOutline(Color color, float width);

    void draw(DrawList& list, const Affine& world) override;
    std::string_view getLabelText() const override { return mString; }

private:
    void layOut();
    float getOverflow() const;

    std::string mString;
    RefPtr<TextBlock> mBlock;
    Color mShadowColor{0, 0, 0, 0};
    Vec2 mShadowOffset;
    Color mOutlineColor;
    float mOutlineWidth = 0;
};
