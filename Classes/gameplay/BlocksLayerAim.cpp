// What the sight covers, and how its look turns while it is dragged.
#include "gameplay/BlocksLayer.h"

#include <algorithm>

#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"

namespace {

constexpr float kTileRectScale = 1.2f;
constexpr float kSightRectScale = 1.5f;

// The origin is the node's lower left corner in world space. The size takes in the node's own
// scale only, not that of its parents.
Rect worldRect(const Node& node) {
    return {node.convertToWorldSpace({}), {node.getWidth() * node.getScaleX(), node.getHeight() * node.getScaleY()}};
}

/// The number of the part that turns with a drag; 0 for none.
int turningPartOf(int gun) {
    const auto isOneOf = [gun](std::initializer_list<int> guns) { return std::ranges::count(guns, gun) > 0; };
    if (isOneOf({16, 17, 18, 22, 24, 26, 28, 29, 30})) return 1;
    if (isOneOf({13, 14, 21})) return 2;
    return isOneOf({8, 12, 19}) ? 3 : 0;
}

Node* partOf(const Node& look, int number) {
    return look.getChildByName(fmt::format("crosshair{}", number));
}

void turn(Node* part, float degrees) {
    if (part) part->setRotation(degrees);
}

void twitch(Node* part, float x, float y) {
    if (!part) return;
    // A twitch may still be running from an earlier move. The last step goes back to scale 1,
    // whatever the part had when it began.
    part->stopAllActions();
    part->runAction(
        sequence(delay(0.1f), scaleTo(0.1f, part->getScaleX() * x, part->getScaleY() * y), scaleTo(0.1f, 1)));
}

}  // namespace

Node* BlocksLayer::getSightLook() const {
    const Node* sight = getSight();
    return sight ? sight->getChildByName(fieldNode::kCrosshairNode) : nullptr;
}

// The look's offset is measured from the sight's middle, and that offset is added to the sight's
// position. Without a sight or a look, the window's centre stands in.
Vec2 BlocksLayer::lookPosition() const {
    const Node* look = getSightLook();
    return look ? getSight()->getPosition() + look->getPosition() - getSight()->center() : winSize().center();
}

// Both rectangles grow to the right and upwards only; the pictures' sizes are chosen to make up for that.
bool BlocksLayer::isCollsion(const Node* target, const Node* sight, float marginY, float marginX) {
    if (!target || !sight) return false;
    const Rect t = worldRect(*target);
    const Rect s = worldRect(*sight);
    // For a tile 100 wide and no margin, this covers 25 to 85: half the width, times 1.2. With
    // marginX 10 it covers 15 to 99. marginY moves the rectangle down without making it taller.
    const Rect targetRect(t.origin + Vec2(t.size.width / 4 - marginX, -marginY),
                          Size(t.size.width / 2 + 2 * marginX, t.size.height) * kTileRectScale);
    // A sight of 100 by 100 covers 25 to 100 across and 25 to 62.5 upwards.
    const Rect sightRect(s.origin + s.size.at(0.25f, 0.25f),
                         Size(s.size.width / 2, s.size.height / 4) * kSightRectScale);
    return targetRect.intersects(sightRect);
}

void BlocksLayer::onCurGunTouchMoveAc(const Node* sight) {
    const Node* look = getSightLook();
    if (!look) return;
    const float half = winSize().width / 2;
    // The middle of the window gives 0, three quarters across gives 180, the right edge 360 and
    // the left edge -360. The angle follows from the position alone, so it doesn't add up over
    // many moves.
    const float angle = (sight->getPositionX() - half) / half * 360;
    const int theme = GameData::getInstance()->getCurTheme();
    const int gun = GameData::getInstance()->getCurGun();

    if (theme == 1 || gun == 27) {
        turn(partOf(*look, 1), angle);
        turn(partOf(*look, 2), -angle);
        turn(partOf(*look, 3), angle);
    } else if (const int part = theme == 0 ? turningPartOf(gun) : 1) {
        turn(partOf(*look, part), angle);
    } else if (gun == 20 && Random::between(0, 10) == 5) {
        // Reached only in theme 0, as every theme but 0 and 1 turns part 1 above.
        twitch(partOf(*look, 2), 0.8f, 1.1f);
        twitch(partOf(*look, 3), 1.5f, 1);
        twitch(partOf(*look, 4), 1.5f, 1);
    }
}
