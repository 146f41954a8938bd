/*
 * Shows a share of a sprite's picture as a bar or a clockwise sweep. An outline is built in a unit
 * square with y upwards, and draw maps each of its points twice, to the picture and to the node's
 * own area, before it hands both lists over as a fan. The sprite serves only as a source of frame,
 * flips, colour and blending. The action at the top animates the percentage through setPercentage,
 * which limits it and reports changes.
 */
#include "scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "render/DrawList.h"

namespace {

class Progress : public Action {
public:
    Progress(float duration, std::optional<float> from, float to) : Action(duration), mGivenFrom(from), mTo(to) {}

    void start(ActionRun& run) override {
        if (const auto* timer = dynamic_cast<ProgressTimer*>(&run.node())) {
            // Without a given start, the percentage is read when the action starts, not when it is
            // created.
            mFrom = mGivenFrom.value_or(timer->getPercentage());
        }
    }

    void advance(ActionRun& run, double time) override {
        // No duration counts as complete, which avoids a division by zero. From 20 to 80, a
        // quarter of the time gives 35.
        const float share = getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1;
        if (auto* timer = dynamic_cast<ProgressTimer*>(&run.node())) timer->setPercentage(std::lerp(mFrom, mTo, share));
    }

    void finish(ActionRun& run) override { advance(run, getDuration()); }

private:
    std::optional<float> mGivenFrom;
    float mFrom = 0;
    float mTo;
};

/// The stretch of 0 to 1 that is `length` long and as nearly centred on `middle` as it can be.
std::pair<float, float> spanAround(float middle, float length) {
    length = std::clamp(length, 0.0f, 1.0f);
    // A length of 0.4 around 0.5 spans 0.3 to 0.7; around 0 it is pushed inside, to 0 to 0.4. The
    // clamped length keeps the upper bound from falling below 0.
    const float start = std::clamp(middle - length / 2, 0.0f, 1 - length);
    return {start, start + length};
}

/// Where a ray from `from`, `degrees` clockwise from straight up, leaves the unit square.
Vec2 edgePoint(Vec2 from, float degrees) {
    const Vec2 direction(std::sin(toRadians(degrees)), std::cos(toRadians(degrees)));
    // Counts the steps to the side the ray heads for; the nearer of the two sides is where it
    // leaves. From the centre at 45 degrees both are about 0.707 away, which gives the corner 1,
    // 1.
    const auto reach = [](float start, float step) { return std::abs(((step > 0 ? 1 : 0) - start) / step); };
    if (direction.x == 0) return {from.x, 1};
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = make<ProgressTimer>();
    timer->setAnchorPoint(anchor::kCenter);
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer* ProgressTimer::createRadial(std::string_view picture) {
    return create(Sprite::create(picture));
}

ProgressTimer* ProgressTimer::createBar(std::string_view picture) {
    ProgressTimer* timer = create(Sprite::create(picture));
    if (!timer) return nullptr;
    timer->setType(Type::Bar);
    // With the midpoint at the left and only the width changing, the bar grows from left to right
    // at full height.
    timer->setMidpoint(anchor::kLeft);
    timer->setBarChangeRate({1, 0});
    return timer;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite != mSprite) noteChange();
    mSprite = sprite;
    if (sprite) setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    // A NaN fails the comparison and becomes 0.
    const float shown = percentage > 0 ? std::min(percentage, 100.0f) : 0;
    if (shown != mPercentage) noteChange();
    mPercentage = shown;
}

std::vector<Vec2> ProgressTimer::getBarOutline() const {
    // A rate of 0 keeps the side full and a rate of 1 follows the percentage. At 25 percent, rates
    // of 1 and 0 from the left give 0 to 0.25 across and 0 to 1 upwards.
    const auto [left, right] = spanAround(mMidpoint.x, std::lerp(1.0f, mPercentage / 100, mBarChangeRate.x));
    const auto [bottom, top] = spanAround(mMidpoint.y, std::lerp(1.0f, mPercentage / 100, mBarChangeRate.y));
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

std::vector<Vec2> ProgressTimer::getRadialOutline() const {
    // A reversed sweep is the mirror image of a clockwise one.
    const Vec2 middle(mReverseDirection ? 1 - mMidpoint.x : mMidpoint.x, mMidpoint.y);
    const float sweep = mPercentage * 3.6f;
    std::vector<Vec2> outline = {middle, {middle.x, 1}};
    for (const Vec2 corner : {anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft}) {
        // Swapping the usual arguments of atan2 measures clockwise from straight up. From the
        // centre the bottom left corner gives -135, hence 225; a sweep of 60 percent, 216 degrees,
        // passes only the two right corners.
        const float degrees = std::atan2(corner.x - middle.x, corner.y - middle.y) / toRadians(1);
        if ((degrees < 0 ? degrees + 360 : degrees) < sweep) outline.push_back(corner);
    }
    // A full sweep closes exactly on its first edge point, with no rounding from the angle.
    outline.push_back(mPercentage == 100 ? outline[1] : edgePoint(middle, sweep));
    if (mReverseDirection) {
        for (Vec2& point : outline) point.x = 1 - point.x;
    }
    return outline;
}

void ProgressTimer::draw(DrawList& list, const Affine& world) {
    const SpriteFrame* frame = mSprite ? mSprite->getSpriteFrame() : nullptr;
    if (!frame || mPercentage == 0) return;
    std::vector<Vec2> points = mType == Type::Bar ? getBarOutline() : getRadialOutline();
    std::vector<Vec2> sources;
    sources.reserve(points.size());
    for (Vec2& point : points) {
        // Picture rows run downwards, so y is turned over unless the sprite's own flip undoes
        // that. This must read the point before it is overwritten with node coordinates below.
        sources.push_back(frame->getRect().origin +
                          frame->getSize().at(mSprite->getFlippedX() ? 1 - point.x : point.x,
                                              mSprite->getFlippedY() ? point.y : 1 - point.y));
        point = at(point.x, point.y);
    }
    const Color color = tinted(mSprite->getColor(), getColor());
    list.addFan(world, points, {frame->getTexture(), color, mSprite->getBlend(), mSprite->getGrey()}, sources);
}

std::string_view ProgressTimer::getPicturePath() const {
    return mSprite ? mSprite->getPicturePath() : std::string_view();
}

ActionPtr progressTo(float duration, float percentage) {
    return makeRef<Progress>(duration, std::nullopt, percentage);
}

ActionPtr progressFromTo(float duration, float from, float to) {
    return makeRef<Progress>(duration, from, to);
}
