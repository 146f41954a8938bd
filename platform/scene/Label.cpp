/*
 * Lays a string out as a block, shrinks the font until the block fits and draws it as textured
 * quads. Setters that change how the lines flow store their value and call layOut, which replaces
 * the block and then sets the content size; draw works from the block that the last layOut left.
 * Shadow, outline and colours come in only at draw time, so they report a change without a new
 * layout.
 */
#include "scene/Label.h"

#include <algorithm>
#include <cmath>

#include "render/DrawList.h"

namespace {

constexpr float kSmallestShare = 0.35f;
constexpr float kShrinkStep = 0.94f;

/// In steps, so that a label that grows or pulses is not rasterised again on every frame.
float oversamplingFor(const Affine& world) {
    // Compares squares, which needs no root: a scale of exactly 2 gives 4, still below 4.1, and
    // takes 2; a scale of 1.1 gives 1.21 and takes 1.
    const float squaredScale = world.a * world.a + world.b * world.b;
    return squaredScale > 4.1f ? 3.0f : squaredScale > 1.3f ? 2.0f : 1.0f;
}

/// Moves a picture that is drawn pixel for pixel onto the pixels of the screen.
Affine snapped(Affine world, Vec2 corner, float pixelsPerUnit) {
    if (std::abs(world.a - 1) + std::abs(world.d - 1) + std::abs(world.b) + std::abs(world.c) > 1e-4f) return world;
    // At 2 pixels per unit a corner at 5.2 units lies at pixel 10.4; that rounds to 10, so the
    // picture moves by -0.2 units.
    const Vec2 pixel = world.apply(corner) * pixelsPerUnit;
    world.tx += (std::round(pixel.x) - pixel.x) / pixelsPerUnit;
    world.ty += (std::round(pixel.y) - pixel.y) / pixelsPerUnit;
    return world;
}

}  // namespace

Label* Label::create(std::string_view text, float fontSize, Size dimensions, HAlign horizontal, VAlign vertical) {
    return make<Label>(text, fontSize, dimensions, horizontal, vertical);
}

Label::Label() {
    setAnchorPoint(anchor::kCenter);
}

Label::Label(std::string_view text, float fontSize, Size dimensions, HAlign horizontal, VAlign vertical) : Label() {
    mString = text;
    mFontSize = fontSize;
    mDimensions = dimensions;
    mHorizontalAlignment = horizontal;
    mVerticalAlignment = vertical;
    layOut();
}

void Label::setString(std::string_view text) {
    if (text == mString) return;
    mString = text;
    layOut();
}

void Label::setFontSize(float size) {
    if (std::exchange(mFontSize, size) != size) layOut();
}

void Label::setDimensions(Size dimensions) {
    if (std::exchange(mDimensions, dimensions) != dimensions) layOut();
}

void Label::setHorizontalAlignment(HAlign alignment) {
    if (std::exchange(mHorizontalAlignment, alignment) != alignment) layOut();
}

void Label::setMaxSize(Size size) {
    if (std::exchange(mMaxSize, size) != size) layOut();
}

void Label::enableShadow(Color color, Vec2 offset) {
    noteChange();
    mShadowColor = color;
    mShadowOffset = offset;
}

void Label::enableOutline(Color color, float width) {
    noteChange();
    mOutlineColor = color;
    mOutlineWidth = width;
}

/// Above 1 when the text does not fit.
float Label::getOverflow() const {
    const Size size = mBlock->getSize();
    const auto share = [](float extent, float limit) { return limit > 0 ? extent / limit : 0; };
    const float tall = std::max(share(size.height, mDimensions.height), share(size.height, mMaxSize.height));
    if (mDimensions.width <= 0) return std::max(tall, share(size.width, mMaxSize.width));
    // Wrapped lines flow differently at every size, so these are tried a step at a time.
    const bool boxed = mDimensions.height > 0 || mMaxSize != Size();
    // With the margin in layOut a step leaves 0.94 * 0.99 of the size, so 40 becomes about 37.2.
    return tall > 1 || (boxed && mBlock->cutsWord()) ? 1 / kShrinkStep : 0;
}

void Label::layOut() {
    noteChange();
    mShownFontSize = mFontSize;
    mBlock = nullptr;
    // An empty string leaves no block: the content size falls back to the dimensions and draw does
    // nothing.
    while (!mString.empty()) {
        mBlock = TextBlock::get(mString, {mShownFontSize, std::max(mDimensions.width, 0.0f), mHorizontalAlignment});
        const float overflow = getOverflow();
        const float smallest = std::max(mFontSize * kSmallestShare, 1.0f);
        if (!(overflow > 1 && mShownFontSize > smallest)) break;
        // A text of size 24 that is twice too wide is tried next at 24 / 2 * 0.99 = 11.88. The
        // floor, here 8.4, ends the loop even if the text still overflows.
        mShownFontSize = std::max(mShownFontSize / overflow * 0.99f, smallest);
    }
    const Size text = mBlock ? mBlock->getSize() : Size();
    setContentSize({mDimensions.width > 0 ? mDimensions.width : text.width,
                    mDimensions.height > 0 ? mDimensions.height : text.height});
}

void Label::draw(DrawList& list, const Affine& world) {
    if (!mBlock || getOpacity() == 0) return;
    const float spare = getHeight() - mBlock->getSize().height;
    // Heights count upwards: 40 spare units lift the text by 40 for Top and by 20 for Center.
    const float lift = mVerticalAlignment == VAlign::Top ? spare : mVerticalAlignment == VAlign::Center ? spare / 2 : 0;
    const float density = list.getPixelsPerUnit() * oversamplingFor(world);
    const auto add = [&](Color color, float outline, Vec2 offset) {
        const TextBlock::Picture picture = mBlock->getPicture(density, outline);
        const Rect area(picture.area.origin + offset + Vec2(0, lift), picture.area.size);
        list.addQuad(snapped(world, area.origin, list.getPixelsPerUnit()), area,
                     {picture.texture, tinted(color, getColor())});
    };
    // Painted from back to front. The shadow takes the outline's width, so it matches the outlined
    // shape.
    if (mShadowColor.a > 0) add(mShadowColor, mOutlineWidth, mShadowOffset);
    if (mOutlineWidth > 0) add(mOutlineColor, mOutlineWidth, {});
    add(mTextColor, 0, {});
}
