/*
 * Draws a picture as a grid of up to nine quads whose middle row and column stretch. The cut
 * function splits one axis into two caps and a middle, and draw crosses the columns with the rows.
 * The factories set the size before the frame, because setSpriteFrame restores a size that is
 * already there.
 */
#include "scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "render/DrawList.h"

namespace {

struct Slice {
    float sourceStart, sourceEnd;
    float start, end;
};

/// Cuts one axis of a picture `length` long, which stretches from `from` to `to`, for a panel `target` long.
std::array<Slice, 3> cut(float length, float from, float to, float target) {
    from = std::clamp(from, 0.0f, std::max(length - 1, 0.0f));
    // Together with the line above, this leaves the middle at least one pixel wide in any picture
    // that has one.
    to = std::min(std::max(to, from + 1), length);
    const float caps = from + length - to;
    const float scale = caps > target ? target / caps : 1;
    const float start = from * scale;
    // For a length of 30 cut at 10 and 20, a target of 100 stretches the middle over 10 to 90. A
    // target of 10 halves the caps, which meet at 5 and leave no middle.
    const float end = caps > target ? start : target - (length - to);
    // Filtering would smear the neighbouring pixels of the caps along the stretched part.
    const float inset = end - start > to - from ? std::min(0.5f, (to - from) / 2) : 0;
    return {{{0, from, 0, start}, {from + inset, to - inset, start, end}, {to, length, end, target}}};
}

}  // namespace

NineSlice* NineSlice::create(std::string_view name, const Rect& capInsets, Size size) {
    return createWithSpriteFrame(SpriteFrame::load(name), capInsets, size);
}

NineSlice* NineSlice::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets, Size size) {
    if (!frame) return nullptr;
    auto* panel = make<NineSlice>();
    panel->setCapInsets(capInsets);
    panel->setContentSize(size);
    panel->setSpriteFrame(frame);
    return panel;
}

void NineSlice::setSpriteFrame(SpriteFrame* frame) {
    // Read first, since the base's setter may replace the content size.
    const Size size = getContentSize();
    Sprite::setSpriteFrame(frame);
    if (size != Size()) setContentSize(size);
}

void NineSlice::draw(DrawList& list, const Affine& world) {
    const SpriteFrame* frame = getSpriteFrame();
    const Size size = getContentSize();
    if (!frame || size.width <= 0 || size.height <= 0 || !list.isInView(world, Rect({}, size))) return;

    const Rect& picture = frame->getRect();
    const Rect middle =
        mCapInsets == Rect() ? Rect::around(picture.size.center(), picture.size * (1.0f / 3)) : mCapInsets;
    // A flip negates the axis and shifts it back by the panel's size: in a width of 100, x = 10
    // lands on 90.
    const Affine mirrored = world * Affine{.a = mFlippedX ? -1.0f : 1.0f,
                                           .d = mFlippedY ? -1.0f : 1.0f,
                                           .tx = mFlippedX ? size.width : 0,
                                           .ty = mFlippedY ? size.height : 0};
    const Paint paint{getTexture(), getColor(), mBlend, mGrey};
    const auto columns = cut(picture.size.width, middle.minX(), middle.maxX(), size.width);
    for (const Slice& row : cut(picture.size.height, middle.minY(), middle.maxY(), size.height)) {
        for (const Slice& column : columns) {
            if (row.end <= row.start || column.end <= column.start) continue;
            // Rows count down from the top while the panel's y goes up, so a row from 0 to 10 in a
            // height of 100 starts at y = 90.
            list.addQuad(mirrored,
                         {column.start, size.height - row.end, column.end - column.start, row.end - row.start}, paint,
                         {picture.minX() + column.sourceStart, picture.minY() + row.sourceStart,
                          column.sourceEnd - column.sourceStart, row.sourceEnd - row.sourceStart});
        }
    }
}
