/*
 * Lays a text out as a row of sprites, one for each byte, cut from a single strip picture.
 * setString() does the work: it fits the number of sprites to the text, gives each its slice
 * through glyphFrame(), then has updatePos() place and tint the row. The strip and the glyph size
 * must be set before that, since initLabel() redraws nothing.
 */
#include "gui/vkrUILabel.h"

#include "gui/Sprites.h"

vkrUILabel* vkrUILabel::create(SpriteFrame* strip, int glyphWidth, int glyphHeight, int firstCode) {
    if (!strip) return nullptr;
    auto* label = make<vkrUILabel>();
    label->initLabel(strip, glyphWidth, glyphHeight, firstCode);
    return label;
}

vkrUILabel* vkrUILabel::create(std::string_view stripName, int glyphWidth, int glyphHeight, int firstCode) {
    return create(vkr_GetSpriteFrame(stripName), glyphWidth, glyphHeight, firstCode);
}

void vkrUILabel::initLabel(SpriteFrame* strip, int glyphWidth, int glyphHeight, int firstCode) {
    mStrip = strip;
    mGlyphWidth = glyphWidth;
    mGlyphHeight = glyphHeight;
    mFirstCode = firstCode;
}

void vkrUILabel::setString(std::string_view text) {
    mString = text;
    const size_t count = text.size();
    // Sprites are reused: going from four bytes to two drops two sprites and only swaps the frames
    // of the others.
    while (mGlyphs.size() > count) {
        mGlyphs.back()->removeFromParent();
        mGlyphs.pop_back();
    }
    while (mGlyphs.size() < count) {
        mGlyphs.emplace_back(Sprite::create());
        addChild(mGlyphs.back());
    }
    setContentSize({static_cast<float>(count) * static_cast<float>(mGlyphWidth), mGlyphHeight});
    for (size_t i = 0; i < count; ++i) mGlyphs[i]->setSpriteFrame(glyphFrame(static_cast<signed char>(text[i])));
    updatePos();
}

// With first code 48 and width 20, '3' (51) lies 60 into the strip. Bytes from 0x80 up are
// negative here: 0xE9 is -23 and needs a first code at or below that.
SpriteFrame* vkrUILabel::glyphFrame(signed char code) const {
    if (!mStrip || mGlyphWidth <= 0) return nullptr;
    const Rect& strip = mStrip->getRect();
    const float left = static_cast<float>((code - mFirstCode) * mGlyphWidth);
    const Rect slice(strip.origin.x + left, strip.origin.y, mGlyphWidth, mGlyphHeight);
    // Outside the strip lies another picture of the sheet, or nothing at all.
    if (left < 0 || slice.maxX() > strip.maxX() + 0.5f) return nullptr;
    return SpriteFrame::create(mStrip->getTexture(), slice);
}

void vkrUILabel::updatePos() {
    const int width = mGlyphWidth;
    const int height = mGlyphHeight;
    const int whole = static_cast<int>(mGlyphs.size()) * width;
    // This is the centre of the first glyph. Three glyphs of 20 stand at 10, 30, 50 when left
    // aligned, at -20, 0, 20 centred and at -50, -30, -10 right aligned.
    int x = width / 2;
    if (mHorizontalAlignment == HAlign::Center) x -= whole / 2;
    if (mHorizontalAlignment == HAlign::Right) x -= whole;
    const int y = mVerticalAlignment == VAlign::Top      ? -(height / 2)
                  : mVerticalAlignment == VAlign::Bottom ? height / 2
                                                         : 0;
    for (Sprite* glyph : mGlyphs) {
        glyph->setPosition(x, y);
        // Sprites that setString() has just added do not have the label's colour yet.
        glyph->setColor(getColor());
        x += width;
    }
}

void vkrUILabel::setColor(Color tint) {
    Node::setColor(tint);
    for (Sprite* glyph : mGlyphs) glyph->setColor(getColor());
}
