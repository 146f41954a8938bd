/*
 * Gives plain scenes an optional background and input handling that follows the stage. The
 * constructor sets up what lasts as long as the scene, the background and the swipe observer.
 * onEnter() adds the key and touch listeners and onExit() takes them away, so a scene that enters
 * again does not hear an input twice.
 */
#include "app/CSceneEx.h"

#include <limits>

#include "app/Names.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"

CSceneEx::CSceneEx() {
    if (m_isEnableBgColor) setSceneBgColor(Color::White);
    observe(notice::kOnEdgeSwipeRightToLeft, &CSceneEx::onEdgeSwipeRightToLeft, this);
}

void CSceneEx::setSceneBgColor(Color color) {
    if (mBgColorLayer) return mBgColorLayer->setColor(color);
    mBgColorLayer = ColorLayer::create(color);
    addChild(mBgColorLayer, -2);
}

void CSceneEx::removeBgColor() {
    if (mBgColorLayer) mBgColorLayer->removeFromParent();
    // Cleared so that the next setSceneBgColor() builds a new layer instead of colouring a
    // detached one.
    mBgColorLayer = nullptr;
}

void CSceneEx::onEnter() {
    Scene::onEnter();
    mIsActive = true;
    mStageListeners.emplace_back(addKeyListener({
        .pressed = [this](Key key) { onKeyPressed(key); },
        .released = [this](Key key) { onKeyReleased(key); },
    }));
    // The two flags are read only here, so one that is set on stage takes effect at the next
    // onEnter().
    if (mWantsTouches) listenToTouches();
    if (mWantsTopTouches) listenToTopTouches();
}

void CSceneEx::onExit() {
    for (InputListener* listener : mStageListeners) listener->remove();
    mStageListeners.clear();
    // The listener for top touches belongs to this node and is not in mStageListeners, so it has
    // to go separately.
    if (mTopTouchNode) mTopTouchNode->removeFromParent();
    mTopTouchNode = nullptr;
    Scene::onExit();
    mIsActive = false;
}

void CSceneEx::listenToTouches() {
    mStageListeners.emplace_back(addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return TouchBegin(touch); },
        .moved = [this](const Touch& touch) { TouchMoved(touch); },
        .ended = [this](const Touch& touch) { TouchEnded(touch); },
    }));
}

void CSceneEx::listenToTopTouches() {
    mTopTouchNode = Node::create();
    addChild(mTopTouchNode, std::numeric_limits<int>::min());
    mTopTouchNode->addTouchListener({
        .swallow = true,
        .began = [this](const Touch& touch) { return top_touchBegin(touch); },
        .moved = [this](const Touch& touch) { top_touchMoved(touch); },
        .ended = [this](const Touch& touch) { top_touchEnded(touch); },
    });
}

void CSceneEx::onKeyReleased(Key key) {
    if (key == Key::Back) onkeyBack();
    if (key == Key::Menu) onKeyMenu();
}

void CSceneEx::end() {
    Director::get().end();
}
