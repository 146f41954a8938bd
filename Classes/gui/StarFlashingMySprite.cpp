/*
 * Lays a clipped light over a button and moves it from left to right in a loop. The loop belongs
 * to the time on stage: entering starts it if flashing is enabled, leaving stops it. Both the
 * switch and entering go through startFlashing(), which keeps a loop that already runs.
 */
#include "gui/StarFlashingMySprite.h"

#include "gui/Place.h"
#include "scene/Actions.h"
#include "scene/ClippingNode.h"
#include "scene/DrawNode.h"

StarFlashingMySprite* StarFlashingMySprite::createWithSpriteFrameName(const std::string& name, ClickCallback callback,
                                                                      EClickEffect effect) {
    auto* button = make<StarFlashingMySprite>();
    // The frame comes first because initView() measures the button for the stencil and the light.
    if (!button->initFrameName(name)) return nullptr;
    button->initView();
    button->initWithCallback(std::move(callback));
    button->setClickEffect(effect);
    return button;
}

void StarFlashingMySprite::initView() {
    const float right = getWidth() - 4;
    const float top = getHeight() - 4;
    auto* stencil = DrawNode::create();
    // The stencil's corners lie inside the edges, so the light does not spill over the button's
    // rim: a 100 by 40 button gets (2, 2) to (96, 36).
    stencil->drawPolygon({{2, 2}, {right, 2}, {right, top}, {2, top}}, Color::White, 2, Color::White);
    auto* face = put(this, ClippingNode::create(stencil), {}, {.z = 10});
    mFlash = addSprite(face, "flash.png", at(0, 0.5f), {.z = 1});
    // Stretches the light to the button's height, 3 times for 20 against 60. A missing picture may
    // have no height, hence the test before dividing.
    if (mFlash->getHeight() > 0) mFlash->setScaleY(getHeight() / mFlash->getHeight());
}

void StarFlashingMySprite::onEnter() {
    MySprite::onEnter();
    if (mIsFlashingEnable) startFlashing(getWidth());
}

void StarFlashingMySprite::onExit() {
    mFlash->stopAllActions();
    MySprite::onExit();
}

void StarFlashingMySprite::setIsFlashingEnable(bool enable) {
    mIsFlashingEnable = enable;
    mFlash->setVisible(enable);
    if (enable) {
        startFlashing(getWidth() - 10);
    } else {
        mFlash->stopAllActions();
    }
}

void StarFlashingMySprite::startFlashing(float endX) {
    // A second loop would fight the first over position and opacity. The new `endX` is therefore
    // ignored while one runs.
    if (mFlash->getNumberOfRunningActions() > 0) return;
    const float y = getHeight() / 2;
    mFlash->runAction(
        ambient(loop(moveTo(0.01f, {0, y}), fadeIn(0.01f), moveTo(0.4f, {endX, y}), fadeOut(0.01f), delay(1))));
}
