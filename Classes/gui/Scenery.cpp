/*
 * Turns a sky number and a strip number into picture names and adds those pictures to a page. The
 * shorter overloads take the current sky from GameData, so sky, strip and page backdrop agree
 * while that value stays the same.
 */
#include "gui/Scenery.h"

#include "core/Random.h"
#include "gui/Kit.h"
#include "player/GameData.h"

std::string skyPicture(int sky) {
    return fmt::format("NewUi/bj{}.png", sky);
}

std::string sceneryPicture(int strip, int sky) {
    return fmt::format("NewUi/{}cj{}.png", strip, sky);
}

Sprite* addSky(Node* parent, std::string_view name) {
    return addSky(parent, name, GameData::getInstance()->getNewBg());
}

Sprite* addSky(Node* parent, std::string_view name, int sky) {
    Sprite* sprite = addSprite(parent, skyPicture(sky), winSize().center(), {.name = name, .z = -3});
    // Each axis is scaled on its own: a 1000 by 600 window gives 1100 by 660, 50 over at left and
    // right.
    stretchTo(sprite, winSize() * 1.1f);
    return sprite;
}

Sprite* addScenery(Node* parent) {
    return addScenery(parent, Random::between(1, kSceneryCount), GameData::getInstance()->getNewBg());
}

Sprite* addScenery(Node* parent, int strip, int sky) {
    // With the bottom anchor, doubling the size grows the strip upwards and sideways, never below
    // the window's edge.
    return addSprite(parent, sceneryPicture(strip, sky), winSize().at(0.5f, 0),
                     {.anchor = anchor::kBottom, .name = kSceneryName, .scale = 2, .z = -1});
}

Sprite* addPageBackdrop(Node* parent) {
    const std::string picture = fmt::format("SongBg/{}.jpg", GameData::getInstance()->getNewBg());
    return addSprite(parent, picture, winSize().center(), {.name = "SongBg", .z = -1});
}
