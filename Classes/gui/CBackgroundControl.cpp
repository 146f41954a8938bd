/*
 * Moves both pictures by the same step on each update, then sends the one that has left the view
 * behind the other. initShow sets the starting positions and runs again whenever setImage changes
 * the pictures. The speed-up is separate from this movement: it changes the director's time scale
 * for the whole game, and both its timer and onExit set that back to 1.
 */
#include "gui/CBackgroundControl.h"

#include "gui/Sprites.h"
#include "scene/Director.h"

namespace {

void wrapDownwards(Sprite& picture, const Sprite& other) {
    // Positions are centres, so this holds once the top edge has reached 0. For two pictures 1000
    // high, one at -500 with the other at 500 moves to 1500.
    if (picture.getPositionY() <= -picture.getHeight() / 2) {
        picture.setPositionY(other.getPositionY() + other.getHeight());
    }
}

void wrapLeftwards(Sprite& picture, const Sprite& other) {
    if (picture.getPositionX() < -picture.getWidth() / 2) picture.setPositionX(other.getPositionX() + other.getWidth());
}

void wrapRightwards(Sprite& picture, const Sprite& other) {
    // Past one and a half widths the left edge is more than a full width from the origin. At a
    // width of 800 that is beyond 1200, and the picture goes to 800 left of the other.
    if (picture.getPositionX() > picture.getWidth() * 1.5f) {
        picture.setPositionX(other.getPositionX() - other.getWidth());
    }
}

}  // namespace

CBackgroundControl::CBackgroundControl(const std::string& image1, const std::string& image2, EBgDirection direction)
    : mBackground1(vkr_CreateSprite(image1)), mBackground2(vkr_CreateSprite(image2)), mDirection(direction) {
    addChild(mBackground1);
    addChild(mBackground2);
    initShow();
}

void CBackgroundControl::initShow() {
    const Size window = winSize();
    if (mDirection == EBgDirection::Automatic) {
        // The choice is stored, so a later setImage keeps the direction even if the window's shape
        // has changed.
        mDirection = window.width > window.height ? EBgDirection::Horizontal : EBgDirection::Vertical;
    }

    const Size first = mBackground1->getContentSize();
    const Size second = mBackground2->getContentSize();
    if (mDirection == EBgDirection::Vertical) {
        mBackground1->setPosition(window.width / 2, first.height / 2);
        mBackground2->setPosition(window.width / 2, first.height + second.height / 2);
        setContentSize({first.width, first.height + second.height});
    } else {
        // Anchored at the bottom, a picture keeps its centre in x, as the wrap functions expect,
        // while y 0 rests it on the lower edge.
        mBackground1->setAnchorPoint(anchor::kBottom);
        mBackground2->setAnchorPoint(anchor::kBottom);
        mBackground1->setPosition(first.width / 2, 0);
        mBackground2->setPosition(first.width + second.width / 2, 0);
        setContentSize({first.width + second.width, first.height});
    }
}

void CBackgroundControl::update(float seconds) {
    const float distance = static_cast<float>(mMoveSpeed) * seconds;
    const bool isVertical = mDirection == EBgDirection::Vertical;
    // A negative speed turns the horizontal step to the right, which is why the wrap below depends
    // on the sign of the distance.
    const Vec2 step = isVertical ? Vec2(0, -distance) : Vec2(-distance, 0);
    mBackground1->setPosition(mBackground1->getPosition() + step);
    mBackground2->setPosition(mBackground2->getPosition() + step);

    const auto wrap = isVertical ? wrapDownwards : distance > 0 ? wrapLeftwards : wrapRightwards;
    // Both pictures have moved by now, so each is placed against the other's new position.
    wrap(*mBackground1, *mBackground2);
    wrap(*mBackground2, *mBackground1);
}

void CBackgroundControl::onExit() {
    stop();
    // Without this the timer could fire later; leaving the stage early therefore ends the speed-up
    // without calling mSpeedUpEndCall.
    unschedule(&CBackgroundControl::_restoreTime);
    Director::get().setTimeScale(1);
    Node::onExit();
}

void CBackgroundControl::setImage(const std::string& image1, const std::string& image2) {
    mBackground1->setPicture(image1);
    mBackground2->setPicture(image2);
    initShow();
}

void CBackgroundControl::setFlipedX(bool flipped) {
    mBackground1->setFlippedX(flipped);
    mBackground2->setFlippedX(flipped);
}

void CBackgroundControl::setFlipedY(bool flipped) {
    mBackground1->setFlippedY(flipped);
    mBackground2->setFlippedY(flipped);
}

void CBackgroundControl::speedUpByTime(float seconds, float factor) {
    Director::get().setTimeScale(factor);
    // The timer runs on scaled time: 2 seconds at factor 3 are scheduled as 6, which pass in 2
    // real seconds.
    scheduleOnce(&CBackgroundControl::_restoreTime, seconds * factor);
}

void CBackgroundControl::_restoreTime() {
    // Runs while the game is still fast; normal speed returns after it.
    mSpeedUpEndCall();
    Director::get().setTimeScale(1);
}
