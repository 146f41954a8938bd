/*
 * Creates the UI root before it calls continueInit(), so that overrides can build on mRoot, and
 * turns a released back key into onkeyBack().
 */
#include "app/BaseScene.h"

#include "core/Log.h"
#include "ui/Component.h"

BaseScene::BaseScene() {
    addKeyListener({.released = [this](Key key) { onKeyReleased(key); }});
}

bool BaseScene::init() {
    Log::info("BaseScene init");
    if (!Scene::init()) return false;
    mRoot = ui::Root::create(this, 1000);
    continueInit();
    return true;
}

void BaseScene::onKeyReleased(Key key) {
    if (key == Key::Back) onkeyBack();
}
