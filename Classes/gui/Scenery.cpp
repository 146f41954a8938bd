#include "gui/Scenery.h"

#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"

Sprite* addSky(Node* parent, std::string_view name) {
    const std::string picture = fmt::format("NewUi/bj{}.png", GameData::getInstance()->getNewBg());
    Sprite* sky = addSprite(parent, picture, winSize().center(), {.name = name, .z = -3});
    stretchTo(sky, winSize() * 1.1f);
    return sky;
}

Sprite* addScenery(Node* parent) {
    const std::string picture =
        fmt::format("NewUi/{}cj{}.png", Random::between(1, 4), GameData::getInstance()->getNewBg());
    return addSprite(parent, picture, winSize().at(0.5f, 0),
                     {.anchor = anchor::kBottom, .name = kSceneryName, .scale = 2, .z = -1});
}
