/*
 * Keeps one lasting instance that remembers a coin bar weakly and works out where its gold icon is
 * in the world.
 */
#include "songlist/TopBarManager.h"

#include "scene/Sprite.h"
#include "songlist/TopBarLayer.h"

TopBarManager* TopBarManager::getInstance() {
    static auto* instance = new TopBarManager;
    return instance;
}

void TopBarManager::setTopBarLayer(TopBarLayer* bar) {
    mTopBarLayer = bar;
}

Vec2 TopBarManager::getGoldIconGlobalPos() const {
    return mTopBarLayer ? mTopBarLayer->getGoldIcon()->getWorldBounds().center() : Vec2();
}
