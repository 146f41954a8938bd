/*
 * Keeps an object's place and size as lengths relative to its parent and turns them into the
 * node's position and content size. Attributes store those lengths, layOut() resolves them from
 * the parent down to the children, and place() converts the y-down coordinates into the node's
 * y-up ones. Transitions add an offset that leaves the stored place alone. paint() gathers the
 * alpha and greying of the ancestors for the node that is drawn.
 */
#include "ui/Object.h"

#include <algorithm>
#include <cmath>

#include "anim/Keyframes.h"
#include "anim/Values.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace ui {

Object::Object() {
    setAnchorPoint(anchor::kTopLeft);
}

void Object::setXY(float x, float y) {
    setX(x);
    setY(y);
}

void Object::setX(float x) {
    // Replaces the whole length, so a percentage given by the package is dropped.
    mX = {.fixed = x};
    place();
}

void Object::setY(float y) {
    mY = {.fixed = y};
    place();
}

void Object::setSize(Size size) {
    mGivenSize = Lengths({.fixed = size.width}, {.fixed = size.height});
    layOut();
}

void Object::makeFullScreen() {
    setSize(winSize());
    // Keeps an explicit "false" from the package; only an unset value becomes true.
    mOpaque = mOpaque.value_or(true);
    listenToTouches();
}

void Object::setAlpha(float alpha) {
    setOpacity(static_cast<int>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
}

bool Object::setAttribute(std::string_view name, std::string_view value) {
    // Calls the setter only for a value that parsed, so a malformed one leaves the object
    // unchanged.
    const auto set = [](auto parsed, auto setter) {
        if (parsed) setter(*parsed);
        return parsed.has_value();
    };
    if (name == "name") return set(std::optional(value), [&](std::string_view text) { setName(text); });
    if (name == "scale") return set(Values::pair(value), [&](Vec2 scale) { setScale(scale.x, scale.y); });
    if (name == "rotation") return set(Values::number(value), [&](float degrees) { setRotation(degrees); });
    if (name == "alpha") return set(Values::number(value), [&](float alpha) { setAlpha(alpha); });
    if (name == "visible") return set(Values::flag(value), [&](bool visible) { setVisible(visible); });
    if (name == "touchable") return Values::store(mTouchable, Values::flag(value));
    if (name == "color") {
        return set(Values::color(value), [&](Color color) {
            setColor(color);
            mColorAlpha = static_cast<float>(color.a) / 255;
        });
    }
    if (name == "opaque") {
        listenToTouches();
        return Values::store(mOpaque, Values::flag(value));
    }
    return setPlacement(name, value);
}

// Sizes and coordinates are only stored here. They take effect at the next layOut(), when the
// parent's size is used.
bool Object::setPlacement(std::string_view name, std::string_view value) {
    if (name == "size") return Values::store(mGivenSize, parseLengths(value));
    if (name == "pivot") {
        const auto pivot = Values::pair(value);
        // The package counts a pivot's y from the top, the node's anchor from the bottom: "0 0"
        // becomes (0, 1), the top left corner.
        if (pivot) setAnchorPoint({pivot->x, 1 - pivot->y});
        return pivot.has_value();
    }
    if (name == "center") {
        setAnchorPoint(anchor::kCenter);
    } else if (name != "at") {
        return false;
    }
    const auto lengths = parseLengths(value);
    if (lengths) std::tie(mX, mY) = *lengths;
    return lengths.has_value();
}

// Reads "share%fixed", where either part may stand alone. "50%-20" gives share 0.5 and fixed -20,
// which within a parent of 200 is 0.5 * 200 - 20 = 80.
std::optional<Object::Length> Object::Length::parse(std::string_view text) {
    const auto percent = text.find('%');
    const bool hasShare = percent != std::string_view::npos;
    const std::string_view rest = hasShare ? text.substr(percent + 1) : text;
    const auto share = hasShare ? Values::number(text.substr(0, percent)) : 0.0f;
    const auto fixed = rest.empty() ? 0.0f : Values::number(rest);
    if (!share || !fixed) return std::nullopt;
    return Length{*share / 100, *fixed};
}

std::optional<Object::Lengths> Object::parseLengths(std::string_view text) {
    const auto words = Values::split(text);
    if (words.size() != 2) return std::nullopt;
    const auto first = Length::parse(words[0]);
    const auto second = Length::parse(words[1]);
    if (!first || !second) return std::nullopt;
    return Lengths(*first, *second);
}

// Runs from the outside in: the children measure themselves against the content size set first.
// arrange() comes last, when the sizes of the children are known. A negative result, such as
// "50%-20" in a parent of 30, becomes 0.
void Object::layOut() {
    const Size parent = getParentSize();
    setContentSize(mGivenSize ? Size(std::max(mGivenSize->first.within(parent.width), 0.0f),
                                     std::max(mGivenSize->second.within(parent.height), 0.0f))
                              : getNaturalSize());
    place();
    for (const auto& child : getChildren()) {
        if (auto* object = dynamic_cast<Object*>(child.get())) object->layOut();
    }
    arrange();
}

void Object::place() {
    // In a parent 300 high, y 20 from the top becomes 280 from the bottom. The offset's y also
    // points down, so it is subtracted too.
    setPosition(getX() + mOffset.x, getParentSize().height - getY() - mOffset.y);
}

Pose Object::getPose() const {
    return {.x = mOffset.x,
            .y = mOffset.y,
            .scaleX = getScaleX(),
            .scaleY = getScaleY(),
            .rotation = getRotation(),
            .alpha = getAlpha()};
}

void Object::setPose(const Pose& pose) {
    // Kept apart from mX and mY, so a later layout moves the object and the offset still applies.
    mOffset = {pose.x, pose.y};
    place();
    setScale(pose.scale * pose.scaleX, pose.scale * pose.scaleY);
    setRotation(pose.rotation);
    setAlpha(pose.alpha);
}

void Object::onEnter() {
    // Its place is measured from the top of a parent that it may not have had when it was laid out.
    place();
    Node::onEnter();
}

void Object::paint(Node* look) const {
    if (!look) return;
    float alpha = mColorAlpha;
    bool grayed = false;
    // Starts at the object itself and goes up to the top, passing over plain nodes. With colour
    // alpha, own alpha and a parent's alpha all at 0.5, the look gets 0.125, an opacity of 32.
    for (const Node* node = this; node; node = node->getParent()) {
        if (const auto* object = dynamic_cast<const Object*>(node)) {
            alpha *= object->getAlpha();
            grayed = grayed || object->mGrayed;
        }
    }
    const Color tint = getColor();
    // Dividing by 4 rather than 3 darkens as well: white turns into 191.
    const int grey = (tint.r + tint.g + tint.b) / 4;
    if (auto* sprite = dynamic_cast<Sprite*>(look)) sprite->setGrey(grayed);
    look->setColor(grayed ? Color(grey, grey, grey) : tint);
    look->setOpacity(static_cast<int>(std::lround(alpha * 255)));
}

}  // namespace ui
