/*
 * Follows one touch on a sprite and turns it into a press and, if it stays put, a click. The
 * single-touch and the list handlers convert points to the sprite's own space and share the same
 * begin, move and end steps. mInside and mMoved carry the state between those steps, and the end
 * step reads them to decide on the click.
 */
#include "gui/vkrUISpriteEx.h"

#include "gui/Sprites.h"
#include "gui/vkrSound.h"
#include "gui/vkrUtils.h"
#include "scene/Actions.h"

namespace {
constexpr float kGrowSeconds = 0.1f;
constexpr int kGrowTag = 0x5e;
}  // namespace

bool vkrUISpriteEx::TouchBegin(const Touch& touch) {
    return isVisibleInScene(this) && _onTouchBegin(convertToNodeSpace(touch.location));
}

void vkrUISpriteEx::TouchMoved(const Touch& touch) {
    _onTouchMove(convertToNodeSpace(touch.location), convertToNodeSpace(touch.previous));
}

void vkrUISpriteEx::TouchEnded(const Touch& touch) {
    _onTouchEnd(convertToNodeSpace(touch.location));
}

// Follows the first touch alone and drops the begin result, so an end may follow a miss; mInside
// is false then and prevents a click.
void vkrUISpriteEx::TouchesBegan(const std::vector<Touch>& touches) {
    if (touches.empty() || !getParent() || !getParent()->isVisible()) return;
    _onTouchBegin(convertToNodeSpace(touches.front().location));
}

void vkrUISpriteEx::TouchesMoved(const std::vector<Touch>& touches) {
    if (!touches.empty()) TouchMoved(touches.front());
}

void vkrUISpriteEx::TouchesEnded(const std::vector<Touch>& touches) {
    if (!touches.empty()) TouchEnded(touches.front());
}

bool vkrUISpriteEx::_onTouchBegin(Vec2 point) {
    if (!isVisible()) return false;
    mMoved = false;
    mDownShown = false;
    mInside = touchArea().contains(point);
    if (!mInside) return false;

    // Starts from mBaseScale, not the current scale, so quick presses do not add up.
    if (mIsGrowOnPress) growTo(mBaseScale + mGrowAmount);
    if (!mDownFrameName.empty()) {
        mDownShown = true;
        setSpriteFrame(vkr_GetSpriteFrame(mDownFrameName));
    }
    mBeginTouchCallback(this);
    return true;
}

void vkrUISpriteEx::_onTouchMove(Vec2 current, Vec2 previous) {
    if (!isVisible()) return;
    // Measures one step, not the whole path: with 10 allowed, a step of 12 rules out the click.
    if (current.distance(previous) > static_cast<float>(mAllowedMove)) mMoved = true;
    // Once the finger has left the area, coming back does not count.
    if (mInside) mInside = touchArea().contains(current);
}

void vkrUISpriteEx::_onTouchEnd(Vec2 point) {
    if (!isVisible()) return;
    if (mIsGrowOnPress) growTo(mBaseScale);
    if (!mNormalFrameName.empty() && mDownShown) setSpriteFrame(vkr_GetSpriteFrame(mNormalFrameName));
    mDownShown = false;

    const bool isClick = mInside && !mMoved && touchArea().contains(point);
    mInside = false;
    if (!isClick) return;
    playReleaseSound();
    mEndTouchCallback(this);
}

// The extension's origin holds the left and bottom margins, its size the right and top ones: a
// width of 100 with 10 and 20 reaches from -10 to 120.
Rect vkrUISpriteEx::touchArea() const {
    const Rect& extension = mTouchExtension;
    return {-extension.origin.x, -extension.origin.y, getWidth() + extension.origin.x + extension.size.width,
            getHeight() + extension.origin.y + extension.size.height};
}

void vkrUISpriteEx::growTo(float scale) {
    // Otherwise the growing and the shrinking could run at once on the same scale.
    stopActionByTag(kGrowTag);
    runAction(scaleTo(kGrowSeconds, scale), kGrowTag);
}

void vkrUISpriteEx::playReleaseSound() const {
    if (!mIsReleaseSoundEnabled) return;
    const std::string& sound = mTouchSound.empty() ? m_touchMusic : mTouchSound;
    if (!sound.empty()) vkr_PlayEffect(sound);
}
