// How each look reacts to a shot. Shots overlap freely, so every reaction ends where its part rests.
#include "gameplay/SightLook.h"

#include <map>

#include "core/Random.h"
#include "gui/Motion.h"
#include "scene/Node.h"

namespace {

constexpr Vec2 kUp{0, 1}, kRight{1, 0}, kDown{0, -1}, kLeft{-1, 0};

/// The parts of a look. A missing one is skipped.
struct Parts {
    // Held by reference, so each copy of Parts acts on the same look.
    Node& look;

    /// The actions run side by side, and beside those of earlier shots.
    template <class... Actions>
    void run(int number, Actions... actions) const {
        // Nothing stops what already runs on the part, so the moves of overlapping shots add up.
        if (Node* part = SightLook::part(look, number)) (part->runAction(actions), ...);
    }
    /// Ends earlier shots and starts from full size.
    template <class... Actions>
    void restart(int number, Actions... actions) const {
        Node* part = SightLook::part(look, number);
        if (!part) return;
        // Only the scale is put back. A part stopped halfway through a turn or a move keeps that
        // angle or place, which is why snapAndTurn first turns to 0 and burstOutwards first places
        // its parts at the centre.
        part->stopAllActions();
        part->setScale(1);
        run(number, actions...);
    }
    /// Out by `offset`, and back to `rest` from the centre.
    ActionPtr dart(Vec2 offset, Vec2 rest = {}) const {
        // The way out is relative and the way back absolute, so overlapping shots can't push a
        // part away for good: with a rest of (-25, 0) it ends 25 left of the centre wherever it
        // began.
        return sequence(moveBy(0.1f, offset), moveTo(0.1f, look.center() + rest));
    }
};

float whole(int low, int high) {
    return static_cast<float>(Random::between(low, high));
}

float eitherWay(float degrees) {
    return Random::between(0, 1) == 0 ? degrees : -degrees;
}

ActionPtr swell(float scale, float wait = 0) {
    return sequence(wait > 0 ? delay(wait) : nullptr, scaleTo(0.1f, scale), scaleTo(0.1f, 1));
}

ActionPtr squeeze(float low, float high, float rest = 1) {
    return scaleThrough({{0.1f, low}, {0.1f, high}, {0.1f, rest}});
}

ActionPtr snap(float scale) {
    return scaleThrough({{0.05f, 0.8f}, {0.01f, scale}, {0.2f, 1}});
}

ActionPtr turnAtOnce(float degrees) {
    return call([degrees](Node* part) { part->setRotation(degrees); });
}

/// Either way round, and then upright again.
ActionPtr twirl(float degrees) {
    // Turns of overlapping shots add up; the absolute turn at the end clears whatever angle they
    // left.
    return sequence(rotateBy(0.2f, eitherWay(degrees)), turnAtOnce(0));
}

/// Quickly out by `offset`, and slowly back.
ActionPtr recoil(Vec2 offset) {
    // The shares of the way back, 0.2, 0.3 and 0.5, must add up to 1, so that overlapping shots
    // still cancel out. Out by 10 is followed by 2, 3 and 5 back.
    return sequence(moveBy(0.06f, offset), moveBy(0.1f, offset * -0.2f), moveBy(0.1f, offset * -0.3f),
                    moveBy(0.1f, offset * -0.5f));
}

ActionPtr kick(float height, float overshoot, float seconds) {
    // The three moves add up to zero: with height 30 and overshoot 10 the look goes up 30, down 40
    // and up 10.
    return sequence(moveBy(0.01f, kUp * height), moveBy(seconds, kDown * (height + overshoot)),
                    moveBy(seconds, kUp * overshoot));
}

void spreadBars(Parts parts) {
    // One draw serves both sides and keeps them even. With a step of 10, parts 1 to 3 go 10, 20
    // and 30 left while 4 to 6 mirror them.
    const float step = whole(5, 15);
    for (int k = 1; k <= 3; ++k) {
        parts.run(k, recoil(kLeft * (step * static_cast<float>(k))));
        parts.run(k + 3, recoil(kRight * (step * static_cast<float>(k))));
    }
}

void snapAndTurn(Parts parts) {
    // Drawn once so that both parts turn the same way. They stay at 90 or -90 until the next shot
    // sets them to 0.
    const float turn = eitherWay(90);
    parts.restart(1, snap(Random::real(1.1f, 1.4f)), sequence(turnAtOnce(0), rotateBy(0.5f, turn)));
    parts.restart(2, snap(Random::real(1, 2)), sequence(turnAtOnce(0), rotateBy(0.5f, turn)));
}

void spreadWings(Parts parts) {
    const float reach = whole(10, 25);
    parts.run(1, recoil(kLeft * reach));
    parts.run(2, recoil(kRight * reach));
    parts.run(3, recoil(kDown * whole(5, 15)));
}

void burstOutwards(Parts parts) {
    parts.restart(1, squeeze(0.5f, 1.5f));
    parts.restart(2, sequence(squeeze(0.5f, 1.5f), swell(1.1f)));
    int number = 4;
    for (const Vec2 way : {kUp, kRight, kDown, kLeft}) {
        parts.restart(number++, swell(1.5f), sequence(place(parts.look.center()), parts.dart(way * 10)));
    }
}

void widenOrbits(Parts parts) {
    const auto hold = [] { return sequence(scaleTo(0.1f, 3), delay(0.1f), scaleTo(0.1f, 1)); };
    parts.run(1, hold());
    // Two actions scale this part, but they agree: both bring it back to 1 between 0.2 and 0.3
    // seconds, once the turn is over.
    parts.run(2, hold(), sequence(rotateBy(0.2f, eitherWay(180)), scaleTo(0.1f, 1)));
    parts.run(3, scaleThrough({{0.15f, 1.5f}, {0.15f, 1}}));
}

void wheelArms(Parts parts, float scale) {
    parts.run(1, swell(scale));
    parts.run(2, swell(scale));
    const float turn = eitherWay(90);
    int number = 4;
    for (const Vec2 way : {kRight, kDown, kLeft, kUp}) {
        // Parts 4 to 7 end at 360, 450, 540 and 630 degrees, the same as 0, 90, 180 and 270.
        // Setting the angle outright keeps the quarter turns of many shots from adding up.
        const float rest = 90 * static_cast<float>(number);
        parts.run(number++, sequence(parts.dart(way * 20), rotateBy(0.5f, turn), turnAtOnce(rest)));
    }
}

void blinkTicks(Parts parts) {
    parts.run(1, swell(1.5f), twirl(120));
    parts.run(2, swell(1.5f));
    parts.run(3, sequence(delay(0.1f), parts.dart({6, 10}, {-41, 5})));
    parts.run(4, sequence(delay(0.1f), parts.dart({-6, 10}, {41, 5})));
    for (int i = 0; i < 4; ++i) {
        // Parts 5 to 8 vanish at once and come back one by one, after 0.2, 0.25, 0.3 and 0.35
        // seconds.
        parts.run(5 + i, sequence(fadeOut(0), delay(0.2f + 0.05f * static_cast<float>(i)), fadeIn(0)));
    }
}

void openShell(Parts parts) {
    for (const int number : {2, 3, 4, 5}) parts.run(number, swell(2));
    parts.run(4, parts.dart(kLeft * 50, kLeft * 25));
    parts.run(5, parts.dart(kRight * 50, kRight * 25));
}

void spreadCross(Parts parts) {
    const float reach = whole(10, 25);
    int number = 0;
    for (const Vec2 way : {kUp, kLeft, kDown, kRight}) parts.run(number++, recoil(way * reach));
}

void playArmature(Parts parts) {
    SightLook::startCrosshairArmature(SightLook::part(parts.look, 1));
}

// clang-format off
const std::map<int, void (*)(Parts)>& reactions() {
    // Built on the first shot and then kept. A gun without an entry, such as 6 or 27, gets only
    // the kick in fireGun.
    static const std::map<int, void (*)(Parts)> table{
        {1, [](Parts p) { p.restart(1, snap(Random::real(1.1f, 1.4f))); }},
        {2, spreadBars},
        {3, snapAndTurn},
        {4, spreadWings},
        {5, [](Parts p) { p.run(1, twirl(90)); p.run(2, swell(1.5f), twirl(180)); }},
        {7, burstOutwards},
        {8, widenOrbits},
        {9, [](Parts p) { wheelArms(p, 2); }},
        {10, blinkTicks},
        {11, openShell},
        {12, [](Parts p) { p.run(1, swell(1.5f)); p.run(2, swell(2, 0.1f)); p.run(3, swell(1.3f, 0.2f)); }},
        {13, spreadCross},
        {14, [](Parts p) { p.run(1, twirl(90)); p.run(2, swell(1.5f), twirl(120)); }},
        {15, [](Parts p) { wheelArms(p, 1.5f); }},
        {16, [](Parts p) { p.run(1, swell(1.5f), twirl(180)); p.run(2, swell(2, 0.1f)); }},
        {17, [](Parts p) { p.run(1, swell(2), twirl(180)); p.run(2, swell(2, 0.1f)); }},
        {18, [](Parts p) { p.run(1, swell(1.5f), rotateBy(0.2f, eitherWay(120))); p.run(2, swell(1.8f, 0.1f)); }},
        {19, [](Parts p) {
            // These turns have no way back: each shot leaves parts 1 and 2 a quarter turn further
            // on, in opposite directions.
            p.run(1, swell(1.5f), rotateBy(0.2f, 90));
            p.run(2, swell(2, 0.1f), rotateBy(0.2f, -90));
            p.run(3, swell(1.3f, 0.2f), twirl(180));
        }},
        {20, [](Parts p) {
            p.run(1, swell(1.6f));
            for (const int prong : {2, 3, 4}) p.restart(prong, swell(prong == 2 ? 1.1f : 1.5f, 0.1f));
        }},
        {21, [](Parts p) { p.run(1, swell(2)); p.run(2, swell(1.5f, 0.1f)); }},
        {22, playArmature}, {23, playArmature}, {24, playArmature}, {25, playArmature}, {26, playArmature},
        {28, playArmature}, {29, playArmature},
        {30, [](Parts p) { playArmature(p); p.restart(1, swell(1.3f, 0.1f)); }},
    };
    return table;
}
// clang-format on

}  // namespace

void SightLook::fireGun(Node& look, int gun) {
    if (const auto found = reactions().find(gun); found != reactions().end()) found->second({look});
    // A look that hangs higher is thrown up 20 to 50 and is back after 0.21 seconds, the others 10
    // to 15 and 0.07 seconds.
    look.runAction(lift(gun) > 0 ? kick(whole(20, 50), 10, 0.1f) : kick(whole(10, 15), 5, 0.03f));
}

void SightLook::fireTheme(Node& look, FieldTheme theme) {
    if (theme == FieldTheme::Flower) {
        const Parts parts{look};
        parts.restart(1, sequence(delay(0.15f), scaleTo(0.1f, 1.5f), scaleTo(0.15f, 1)));
        parts.restart(2, squeeze(0.5f, 1.2f));
        parts.restart(3, squeeze(0.5f, 1.2f));
        parts.restart(4, swell(1.5f, 0.15f));
        return;
    }
    const bool isChristmas = theme == FieldTheme::Christmas;
    // Must come before the squeeze, which reads this scale as the size to end at: Christmas goes
    // through 0.6 and 1.6 to 1.2. Otherwise a shot during a squeeze would take a halfway size for
    // the resting one.
    look.setScale(isChristmas ? 1.2f : 1);
    look.runAction(squeeze(0.6f, isChristmas ? 1.6f : 1.25f, look.getScale()));
}
