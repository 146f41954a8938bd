/*
 * Creates buttons and keeps their touch area, listener and enabled state in step with the sprite.
 * Each factory starts from createEmpty(), which stores the callback and enables the button, and
 * then gives it a picture if there is one. The listener lives only between onEnter() and onExit(),
 * unless initListener() is called earlier.
 */
#include "gui/MySprite.h"

MySprite* MySprite::create(const std::string& file, ClickCallback callback, EClickEffect effect) {
    auto* button = createEmpty({}, std::move(callback), effect);
    return button->initWithFile(file) ? button : nullptr;
}

MySprite* MySprite::createWithSpriteFrameName(const std::string& name, ClickCallback callback, EClickEffect effect) {
    auto* button = createEmpty({}, std::move(callback), effect);
    return button->initFrameName(name) ? button : nullptr;
}

MySprite* MySprite::createEmpty(Size size, ClickCallback callback, EClickEffect effect) {
    auto* button = make<MySprite>();
    button->setContentSize(size);
    button->initWithCallback(std::move(callback));
    button->setClickEffect(effect);
    return button;
}

bool MySprite::initWithFile(const std::string& file) {
    if (!setPicture(file)) return false;
    mTouchAreaSize = getContentSize();
    // Loading a picture turns swallowing back on, so call setIsSwallowTouch(false) after it.
    setIsSwallowTouch(true);
    return true;
}

bool MySprite::initFrameName(const std::string& name) {
    // The name must be a known sprite frame; a mere file of that name is refused here, unlike in
    // initWithFile().
    return SpriteFrameCache::find(name) && initWithFile(name);
}

bool MySprite::initWithCallback(ClickCallback callback) {
    setAnchorPoint(anchor::kCenter);
    mCallback = std::move(callback);
    mEnabled = true;
    mSelected = false;
    return true;
}

void MySprite::onEnter() {
    Sprite::onEnter();
    initListener();
}

void MySprite::onExit() {
    // A button taken away in mid-press gets its scale and colour back now, since the timer that
    // would end the press is dropped below. So is a click still waiting for its delay.
    if (mRestoring) abandonPress();
    stopAllActions();
    unscheduleAll();
    if (mListener) mListener->remove();
    // Cleared so that initListener() registers a new one when the button enters again.
    mListener = nullptr;
    Sprite::onExit();
}

void MySprite::setVisible(bool visible) {
    Sprite::setVisible(visible);
    // Showing a button also enables one that was switched off by setEnabled(false); disable it
    // after showing it.
    mEnabled = visible;
}

void MySprite::setContentSize(Size size) {
    Sprite::setContentSize(size);
    // Drops any earlier enlargement, so scale the touch area after setting the size.
    mTouchAreaSize = size;
}

void MySprite::setSpriteFrame(SpriteFrame* frame) {
    const Size oldSize = getContentSize();
    const Size touchArea = mTouchAreaSize;
    Sprite::setSpriteFrame(frame);
    // The base call may pass through setContentSize(), which resets the touch area, hence the copy
    // taken beforehand. With a picture of another size the old area no longer fits and is not put
    // back.
    if (getContentSize() == oldSize) mTouchAreaSize = touchArea;
}

void MySprite::setIsSwallowTouch(bool swallow) {
    mSwallowsTouches = swallow;
    if (mListener) mListener->touch.swallow = swallow;
}

Rect MySprite::rect() const {
    // At (100, 50) with a centred anchor and a size of 40 by 20, the corner is (80, 40).
    return {getPosition() - at(getAnchorPoint().x, getAnchorPoint().y), getContentSize()};
}

MySprite* vkr_CreateMySprite(const std::string& name, ClickCallback callback, EClickEffect effect) {
    if (name.empty()) return nullptr;
    auto* button = MySprite::create(name, std::move(callback), effect);
    if (button) button->setName(name);
    return button;
}

MySprite* vkr_Create9ScaleMySprite(Size size, Node* face, ClickCallback callback, EClickEffect effect, Color tint) {
    auto* button = MySprite::createEmpty(size, std::move(callback), effect);
    // A null face leaves a plain touch area of that size.
    if (face) {
        face->setContentSize(size);
        face->setPosition(size.center());
        face->setColor(tint);
        button->addChild(face);
    }
    return button;
}
