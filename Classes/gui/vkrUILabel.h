// Text drawn from a strip: one picture that holds the glyphs of consecutive character codes side by side, all of one
// width. Each byte of the text shows the slice at its distance from the first code; a byte that the strip lacks leaves
// a gap of one glyph.
//  - The text lies around the node's origin: left aligned it starts there, right aligned it ends there.
//  - An alignment takes effect at the next setString().
#pragma once

#include <vector>

#include "render/SpriteFrame.h"
#include "render/TextBlock.h"
#include "scene/Sprite.h"

class vkrUILabel : public Node {
public:
    /// Null when there is no strip.
    static vkrUILabel* create(SpriteFrame* strip, int glyphWidth, int glyphHeight, int firstCode);
    static vkrUILabel* create(std::string_view stripName, int glyphWidth, int glyphHeight, int firstCode);

    void initLabel(SpriteFrame* strip, int glyphWidth, int glyphHeight, int firstCode);
    void setString(std::string_view text);
    const std::string& getString() const { return mString; }

    PROPERTY(HAlign, HorizontalAlignment, HAlign::Center);
    PROPERTY(VAlign, VerticalAlignment, VAlign::Center);
    /// The glyphs take it too.
    void setColor(Color tint) override;

    std::string_view getLabelText() const override { return mString; }

private:
    SpriteFrame* glyphFrame(signed char code) const;
    void updatePos();

    int mGlyphWidth = 0;
    int mGlyphHeight = 0;
    int mFirstCode = 0;
    RefPtr<SpriteFrame> mStrip;
    std::vector<RefPtr<Sprite>> mGlyphs;
    std::string mString;
};
