/*
 * Turns touches into like and unlike. Touch-down records where the finger fell, moves may cancel
 * the tap, and touch-up flips the state unless it was cancelled. The flip changes the picture
 * before the owner's callback runs, so the callback sees the new state.
 */
#include "songlist/LikeButton.h"

#include <cmath>

#include "gui/Motion.h"
#include "songs/SongManager.h"

namespace {

constexpr float kVerticalSlack = 5;

}  // namespace

LikeButton* LikeButton::create(bool isLike, const std::string& likeImage, const std::string& unlikeImage) {
    auto* button = make<LikeButton>();
    button->setIsLike(isLike);
    button->setLikeStr(likeImage);
    button->setLikeDisableStr(unlikeImage);
    if (!button->setPicture(isLike ? likeImage : unlikeImage)) return nullptr;
    button->mListener = button->addTouchListener({
        .began = [button](const Touch& touch) { return button->onTouchBegan(touch); },
        .moved = [button](const Touch& touch) { button->onTouchMoved(touch); },
        .ended = [button](const Touch&) { button->onTouchEnded(); },
    });
    return button;
}

void LikeButton::setSwallowTouches(bool swallow) {
    // Needs the listener that create() adds.
    mListener->touch.swallow = swallow;
}

bool LikeButton::isInHitArea(Vec2 local) const {
    const Size size = getContentSize();
    // The area grows around the picture's centre: at scale 2, a 60 by 60 picture reacts within 120
    // by 120, 30 beyond each edge.
    return Rect::around(size.center(), {size.width * mTouchSizeScale, size.height * mTouchSizeScale}).contains(local);
}

bool LikeButton::onTouchBegan(const Touch& touch) {
    if (!isShown()) return false;
    mTouchStart = convertToNodeSpace(touch.location);
    mIsCancelled = false;
    return isInHitArea(mTouchStart);
}

void LikeButton::onTouchMoved(const Touch& touch) {
    if (mIsCancelled) return;
    const Vec2 local = convertToNodeSpace(touch.location);
    // Once cancelled, a touch stays so, even if the finger comes back. From y 100, a move to 106
    // cancels and one to 105 does not; sideways the area alone is the limit.
    mIsCancelled = !isInHitArea(local) || std::abs(local.y - mTouchStart.y) > kVerticalSlack;
}

void LikeButton::onTouchEnded() {
    if (mIsCancelled) return;
    if (!mIsLike) SongManager::getInstance()->playClickEffect();
    updateIsLike(!mIsLike);
    if (mUpdateCallback) mUpdateCallback(this, mIsLike);
}

void LikeButton::updateIsLike(bool isLike) {
    mIsLike = isLike;
    setPicture(isLike ? mLikeStr : mLikeDisableStr);
    if (isLike) runAction(scaleThrough({{0.15f, 1.15f}, {0.1f, 1}}));
}
