/*
 * Creates clouds and meteors on random flights and moves them by the time that is handed to them.
 * The create methods choose the start, the end and the name; fly then derives the position from
 * the age alone. The name tells the kinds apart later, so hasLeft and isCollsionLx depend on it
 * staying unchanged. A hazard does not remove itself: hasLeft merely reports that it can go.
 */
#include "gameplay/Hazard.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "gui/Kit.h"

namespace {

constexpr char kMeteor[] = "yunshi";
constexpr char kLeftCloud[] = "leftYun";
constexpr char kRightCloud[] = "rightYun";

}  // namespace

Hazard::Hazard(std::string_view picture, std::string_view name, const Flight& flight) : mFlight(flight) {
    setPicture(picture);
    setName(name);
    setPosition(flight.from);
}

Hazard* Hazard::createCloud(int scenery) {
    const bool fromRight = Random::between(0, 1) == 1;
    // From the right it starts at 1.2 to 2 field widths, from the left at -1 to -0.2. Both ends
    // share one height, so the flight is level.
    const float x = (fromRight ? 1.2f : -1.0f) + Random::real(0, 0.8f);
    const float y = Random::real(0.5f, 1.1f);
    const Flight flight{
        .from = winSize().at(x, y), .to = winSize().at(fromRight ? -1.4f : 1.4f, y), .duration = Random::real(12, 15)};

    const std::string picture = fmt::format("level3/gk_pic_{}.png", scenery);
    auto* cloud = make<Hazard>(picture, fromRight ? kRightCloud : kLeftCloud, flight);
    cloud->setScale(Random::real(1, 1.5f));
    return cloud;
}

Hazard* Hazard::createMeteor() {
    const float x = Random::real(-0.2f, 1.2f);
    const float y = Random::real(1.1f, 1.2f);
    // Aims at the other half: a start left of the middle gives 0.5 to 0.9, any other 0.1 to 0.5.
    const float aim = (x < 0.5f ? 0.5f : 0.1f) + Random::real(0, 0.4f);
    // Carries the path a little past the aim. With a width of 640, x 0.2, y 1.1 and aim 0.6, the
    // end lies at 384 + 50.15 = 434.15. As y is at least 1.1, the divisor stays above 0.
    const Vec2 end(aim * winSize().width - (x - aim) * 100.3f / (y - 0.3f), -100);
    const Flight flight{.from = winSize().at(x, y), .to = end, .wait = 0.5f};

    auto* meteor = make<Hazard>("level3/gk_pic_tm.png", kMeteor, flight);
    const Vec2 way = flight.to - flight.from;
    // The arguments are swapped because the angle counts clockwise from straight up: a path
    // straight down gives about 180 degrees.
    meteor->setRotation(std::atan2(way.x, way.y) / 3.14f * 180);
    addCentered(meteor, "level3/gk_pic_6.png", {.anchor = {0.5f, 0.7f}, .name = "gSpLx"});
    addCentered(meteor, "level3/jl_jinbi2.png", {.anchor = anchor::kTop, .name = "mTuowei", .z = -1});
    return meteor;
}

// The meteor must already have a parent. The beam runs on its own actions for 0.8 seconds, whereas
// the meteor waits for fly to use up its 0.5.
void Hazard::warn(int scenery) {
    auto* beam = addSprite(getParent(), fmt::format("level3/gk_pic_t{}.png", scenery), mFlight.from,
                           {.anchor = {0.5f, 0.1f}, .opacity = 150, .rotation = getRotation()});
    beam->setScaleX(2);
    beam->runAction(
        sequence(fadeIn(0.1f), delay(0.1f), fadeTo(0.1f, 150), fadeIn(0.1f), delay(0.1f), fadeOut(0.3f), removeSelf()));
}

void Hazard::fly(float seconds) {
    mAge += seconds;
    // The clamp holds the hazard at its start during the wait and at its end afterwards. With a
    // wait of 0.5 and a duration of 1, an age of 1 gives 0.5.
    const float progress = std::clamp((mAge - mFlight.wait) / mFlight.duration, 0.0f, 1.0f);
    setPosition(mFlight.from + (mFlight.to - mFlight.from) * progress);
}

bool Hazard::isMeteor() const {
    return getName() == kMeteor;
}

bool Hazard::hasLeft(float fieldWidth) const {
    if (isMeteor()) return getPositionY() < 0;
    // Flipping the sign lets one comparison serve both directions. Clouds end at 1.4 widths on the
    // far side, so they do pass 1.25.
    return (getName() == kLeftCloud ? getPositionX() : -getPositionX()) > 1.25f * fieldWidth;
}

bool Hazard::isCollsionLx(const Node& look) const {
    // A meteor flies upside down, so its origin is at its right.
    const Size size = getContentSize() * getScale();
    const Rect stone(convertToWorldSpace({}) - Vec2(size.width, 0), size);
    const Vec2 middle = look.convertToWorldSpace({}) + (look.getContentSize() * look.getScale()).center();
    // The target is a box 100 wide and 50 high, standing on the look's centre. For a centre at
    // (300, 200) it covers x 250 to 350 and y 200 to 250.
    return stone.intersects({middle.x - 50, middle.y, 100, 50});
}
