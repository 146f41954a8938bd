/*
 * Gives each star its own random height, wait and speed in one action that ends by removing the
 * sprite. Nothing is scheduled here: the caller must use the returned seconds to launch again.
 */
#include "gui/ShootingStars.h"

#include "core/Random.h"
#include "gui/Kit.h"

float launchShootingStars(Node* sky) {
    const Size window = winSize();
    // The width serves for both axes, so the path falls at 45 degrees: from (1000, 450) to (0,
    // -550) in a 1000 by 600 window.
    const Vec2 flight(-window.width, -window.width);
    for (int left = Random::between(1, 3); left > 0; --left) {
        const auto lift = static_cast<float>(Random::between(0, static_cast<int>(window.height * 0.25f)));
        const float wait = Random::unit();
        const float seconds = Random::real(1, 2);
        // Starts transparent so that the star stays unseen during its wait.
        addSprite(sky, "bg/lx.png", window.at(1, 0.75f) + Vec2(0, lift), {.opacity = 0})
            ->runAction(
                sequence(delay(wait), fadeIn(0), spawn(moveBy(seconds, flight), fadeOut(seconds)), removeSelf()));
    }
    return static_cast<float>(Random::between(3, 6));
}
