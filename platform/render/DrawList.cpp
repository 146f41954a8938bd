/*
 * Turns quads and fans into one growing vertex array cut into batches, each a range of it with a
 * single texture, clip and greyness. The add calls drop what cannot show, then append() picks or
 * opens the batch and hands back room that the caller must fill. The current clip is shared state
 * that goes into each new batch. A push saves it on a stack of levels, and popClip() restores it.
 * A shape goes through pushShape(), the adds that mark it, useShape(), the contents, then
 * popClip(), in that order.
 */
#include "render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scene/Director.h"

namespace {

// Compared exactly with zero. A quarter turn is not upright here, so its clip takes the stencil
// path in pushClip().
bool isUpright(const Affine& world) {
    return world.b == 0 && world.c == 0;
}

/// Touching is not enough, and nothing overlaps an empty rectangle or one that is not a number.
bool overlaps(const Rect& one, const Rect& other) {
    return std::min(one.maxX(), other.maxX()) > std::max(one.minX(), other.minX()) &&
           std::min(one.maxY(), other.maxY()) > std::max(one.minY(), other.minY());
}

// Without the early return, rectangles that lie apart would give a negative width or height.
Rect overlapOf(const Rect& one, const Rect& other) {
    if (!overlaps(one, other)) return {};
    const float left = std::max(one.minX(), other.minX());
    const float bottom = std::max(one.minY(), other.minY());
    return {left, bottom, std::min(one.maxX(), other.maxX()) - left, std::min(one.maxY(), other.maxY()) - bottom};
}

template <class Range, class Projection = std::identity>
Rect boundsOf(const Range& range, Projection position = {}) {
    if (range.empty()) return {};
    Vec2 low = std::invoke(position, range.front());
    Vec2 high = low;
    for (const auto& element : range) {
        const Vec2 point = std::invoke(position, element);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, Size(high.x - low.x, high.y - low.y)};
}

// Adding 127 before the division rounds to the nearest: a channel of 200 at alpha 128 gives 25727
// / 255, so 100.
Color vertexColor(const Paint& paint) {
    const Color c = paint.color;
    const auto scaled = [&c](int channel) { return (channel * c.a + 127) / 255; };
    return {scaled(c.r), scaled(c.g), scaled(c.b), paint.blend == Blend::Add ? 0 : c.a};
}

// Without a texture the size is 1 by 1, so texel coordinates can still be divided by it.
Size sizeOf(const Texture* texture) {
    return texture ? texture->getSize() : Size(1, 1);
}

}  // namespace

DrawList::DrawList() : DrawList(winSize()) {}

DrawList::DrawList(Size view, float pixelsPerUnit) {
    reset(view, pixelsPerUnit);
}

// The vertex array keeps its size and old contents; only the count goes back to zero, and
// getVertices() shows no more than that count. Whether decoration is told apart also outlives a
// reset.
void DrawList::reset(Size view, float pixelsPerUnit) {
    mView = view;
    mPixelsPerUnit = pixelsPerUnit;
    mClip = {.bounds = Rect({}, view)};
    mLevels.clear();
    mBatches.clear();
    mVertexCount = 0;
    mAmbient = false;
}

bool DrawList::isInView(const Affine& world, const Rect& area) const {
    return overlaps(world.apply(area), mClip.bounds);
}

// While a shape is being marked, even alpha 0 must be kept, since a threshold of 1 marks all that
// is covered.
bool DrawList::isInvisible(const Paint& paint) const {
    return paint.color.a == 0 && mClip.writtenBit == 0;
}

// Returns room for `count` vertices that may still hold old values, so the caller must write every
// one. The pointer holds only until the next append, as growing the array can move it.
DrawList::Vertex* DrawList::append(const Paint& paint, int count, bool shrunk) {
    Batch* batch = mBatches.empty() ? nullptr : &mBatches.back();
    // A batch that covers the view is closed at once, so nothing added later joins it.
    if (!batch || batch->texture.get() != paint.texture || batch->grey != paint.grey || batch->clip != mClip ||
        batch->coversView || batch->ambient != mAmbient) {
        batch = &mBatches.emplace_back(Batch{paint.texture, mClip, static_cast<int>(mVertexCount), 0, paint.grey});
        batch->ambient = mAmbient;
    }
    batch->vertexCount += count;
    batch->shrunk |= shrunk;
    // One vertex that is not wholly opaque, or is not blended normally, clears this for the whole
    // batch.
    batch->solid &= paint.color.a == 255 && paint.blend == Blend::Normal;
    mVertexCount += count;
    if (mVertexCount > mVertices.size()) mVertices.resize(mVertexCount * 2);
    return &mVertices[mVertexCount - count];
}

void DrawList::addQuad(const Affine& world, const Rect& area, const Paint& paint) {
    addQuad(world, area, paint, Rect({}, sizeOf(paint.texture)));
}

void DrawList::addFrame(const Affine& world, const Rect& area, const SpriteFrame& frame, Color color, Blend blend) {
    addQuad(world, area, {frame.getTexture(), color, blend}, frame.getRect());
}

void DrawList::addQuad(const Affine& world, const Rect& area, const Paint& paint, const Rect& source) {
    if (isInvisible(paint)) return;
    const std::array<Vec2, 4> corners = {world.apply(area.origin), world.apply(Vec2(area.maxX(), area.minY())),
                                         world.apply(Vec2(area.minX(), area.maxY())),
                                         world.apply(Vec2(area.maxX(), area.maxY()))};
    const Rect bounds = boundsOf(corners);
    if (!overlaps(bounds, mClip.bounds)) return;

    // The determinant gives the area after turning and scaling, in pixels. Half the size each way
    // is a quarter of the area: a 100 by 100 source drawn at 40 by 40 is shrunk (6400 < 10000), at
    // 50 by 50 it is not.
    const float pixels = std::abs(area.size.width * area.size.height * (world.a * world.d - world.b * world.c)) *
                         mPixelsPerUnit * mPixelsPerUnit;
    Vertex* vertices = append(paint, 6, pixels * 4 < std::abs(source.size.width * source.size.height));
    // Bounds speak for the quad itself only when it is upright, and any open clip level could cut
    // it, so both are ruled out first.
    mBatches.back().coversView =
        mLevels.empty() && isUpright(world) && bounds.contains({}) && bounds.contains(mView.at(1, 1));

    const Size size = sizeOf(paint.texture);
    // Texels count down from the top while the corners start at the lowest y, so corner 0 takes
    // the source's largest y.
    const float left = source.minX() / size.width, right = source.maxX() / size.width;
    const float top = source.minY() / size.height, bottom = source.maxY() / size.height;
    const Color color = vertexColor(paint);
    // Two triangles that share the edge between corners 1 and 2.
    vertices[0] = {corners[0], {left, bottom}, color};
    vertices[1] = vertices[4] = {corners[1], {right, bottom}, color};
    vertices[2] = vertices[3] = {corners[2], {left, top}, color};
    vertices[5] = {corners[3], {right, top}, color};
}

void DrawList::addFan(const Affine& world, std::span<const Vec2> points, const Paint& paint,
                      std::span<const Vec2> sources) {
    if (points.size() < 3 || isInvisible(paint) || !isInView(world, boundsOf(points))) return;
    const Size size = sizeOf(paint.texture);
    const Color color = vertexColor(paint);
    Vertex* vertex = append(paint, static_cast<int>(points.size() - 2) * 3, false);
    // Five points give three triangles: 0 1 2, 0 2 3 and 0 3 4. A point without a source takes
    // texel 0, 0.
    for (std::size_t last = 2; last < points.size(); ++last) {
        for (const std::size_t i : {std::size_t{0}, last - 1, last}) {
            const Vec2 source = i < sources.size() ? sources[i] : Vec2();
            *vertex++ = {world.apply(points[i]), {source.x / size.width, source.y / size.height}, color};
        }
    }
}

// An upright clip needs only a smaller rectangle, which costs no stencil bit. A turned one is
// marked as a shape. Either way one level is pushed, so a single popClip() ends it.
void DrawList::pushClip(const Affine& world, const Rect& area) {
    if (isUpright(world)) {
        mLevels.push_back({mClip});
        mClip.bounds = overlapOf(world.apply(area), mClip.bounds);
        return;
    }
    pushShape(1);
    addQuad(world, area, {});
    useShape(false);
}

void DrawList::pushShape(float alphaThreshold) {
    mLevels.push_back({mClip, mBatches.size(), mVertexCount});
    // Bits are taken from the lowest up. With none left, or inside another shape, this one does not clip.
    if (mClip.writtenBit != 0) return;
    if (mClip.testedBits == 0xff) {
        mClip.bounds = {};
        return;
    }
    // Tested bits fill up from the lowest, so adding one gives the next free bit: 0b011 + 1 is
    // 0b100. The outer bits are not tested while marking; useShape() brings them back for the
    // contents.
    mClip = {.bounds = mClip.bounds,
             .writtenBit = static_cast<std::uint8_t>(mClip.testedBits + 1),
             .alphaThreshold = alphaThreshold};
    // Opened before any mark is drawn, so that marks left by an earlier shape with the same bit
    // are cleared.
    mBatches.push_back({.clip = mClip, .firstVertex = static_cast<int>(mVertexCount), .clearsWrittenBit = true});
}

void DrawList::useShape(bool inverted) {
    const Level& level = mLevels.back();
    const std::uint8_t bit = mClip.writtenBit;
    mClip = level.outer;
    // Equal bits mean that pushShape() took none, so there is nothing to test.
    if (bit == level.outer.writtenBit) return;

    // Tested but not expected means outside the shape. An inverted shape on bit 2 within a normal
    // one on bit 1 tests 3 and expects 1. Its bounds stay as they were, since the rest can lie
    // anywhere in them.
    mClip.testedBits |= bit;
    if (inverted) return;
    mClip.expectedBits |= bit;
    // If every mark was dropped, no vertices follow firstVertex, the bounds come out empty, and
    // the contents are dropped too.
    mClip.bounds = overlapOf(boundsOf(getVertices().subspan(level.firstVertex), &Vertex::position), mClip.bounds);
    // The clearing and marking batches need not reach beyond where the contents can be drawn.
    for (Batch& batch : std::span(mBatches).subspan(level.firstBatch)) {
        batch.clip.bounds = overlapOf(batch.clip.bounds, mClip.bounds);
    }
}

void DrawList::popClip() {
    mClip = mLevels.back().outer;
    mLevels.pop_back();
}

bool DrawList::showsSameAs(const DrawList& other) const {
    return mView == other.mView && mPixelsPerUnit == other.mPixelsPerUnit && mBatches == other.mBatches &&
           std::ranges::equal(getVertices(), other.getVertices());
}
