/*
 * Stacks two progress timers, a bar above a background that stays full, and drives the bar by
 * percentage or by animation. Both timers are made in replaceTimer(), which also gives them the
 * current fill direction. Animations run on the bar's timer and not on this node, so stopping them
 * has to reach the timers.
 */
#include "gui/vkrUIProgressBar.h"

#include "gui/Sprites.h"
#include "scene/Actions.h"

namespace {

// The midpoint is the edge where the fill starts, in fractions of the picture, and the change rate
// is the axis along which it grows. Right to left has midpoint {1, 0} and rate {1, 0}: at 25
// percent the right quarter shows.
struct Fill {
    Vec2 midpoint;
    Vec2 changeRate;
};

/// By direction.
constexpr Fill kFills[] = {{{0, 0}, {1, 0}}, {{1, 0}, {1, 0}}, {{0, 1}, {0, 1}}, {{0, 0}, {0, 1}}};

}  // namespace

vkrUIProgressBar::vkrUIProgressBar(std::string_view bar, std::string_view background) {
    setProgressBg(background);
    setProgress(bar);
}

void vkrUIProgressBar::replaceTimer(RefPtr<ProgressTimer>& timer, std::string_view picture, int zOrder) {
    if (timer) timer->removeFromParent();
    timer = picture.empty() ? nullptr : ProgressTimer::create(vkr_CreateSprite(picture));
    if (!timer) return;
    timer->setType(ProgressTimer::Type::Bar);
    addChild(timer, zOrder);
    // A new timer knows nothing of mDirection. The old one's percentage, colour, type and anchor
    // are not carried over.
    setDirection(mDirection);
}

void vkrUIProgressBar::setProgressBg(std::string_view picture) {
    replaceTimer(mBackgroundTimer, picture, 0);
    if (!mBackgroundTimer) return;
    mBackgroundTimer->setPercentage(100);
    setContentSize(mBackgroundTimer->getContentSize());
}

void vkrUIProgressBar::setProgress(std::string_view picture) {
    replaceTimer(mBarTimer, picture, 1);
}

void vkrUIProgressBar::setProgressType(ProgressTimer::Type type) {
    if (mBarTimer) mBarTimer->setType(type);
}

void vkrUIProgressBar::setDirection(eProgressDirection direction) {
    mDirection = direction;
    const Fill& fill = kFills[static_cast<int>(direction)];
    for (ProgressTimer* timer : {mBarTimer, mBackgroundTimer}) {
        if (!timer) continue;
        timer->setMidpoint(fill.midpoint);
        timer->setBarChangeRate(fill.changeRate);
    }
}

void vkrUIProgressBar::setProgressColor(Color tint) {
    if (mBarTimer) mBarTimer->setColor(tint);
}

void vkrUIProgressBar::setAnchorPoint(Vec2 anchorPoint) {
    if (mBarTimer) mBarTimer->setAnchorPoint(anchorPoint);
    if (mBackgroundTimer) mBackgroundTimer->setAnchorPoint(anchorPoint);
}

void vkrUIProgressBar::setPercentage(float percentage) {
    if (mBarTimer) mBarTimer->setPercentage(percentage);
}

float vkrUIProgressBar::getPercentage() const {
    return mBarTimer ? mBarTimer->getPercentage() : 0;
}

void vkrUIProgressBar::animToVal(float seconds, float to, Callback<> onEnd) {
    // Without a bar nothing runs, and onEnd is not called either.
    if (mBarTimer) animFromValToVal(seconds, getPercentage(), to, std::move(onEnd));
}

void vkrUIProgressBar::animFromValToVal(float seconds, float from, float to, Callback<> onEnd) {
    // Otherwise two sequences would both set the percentage. The end call is part of its sequence,
    // so an animation stopped here does not report its end.
    stopAllActions();
    if (mBarTimer) mBarTimer->runAction(sequence(progressFromTo(seconds, from, to), call([onEnd] { onEnd(); })));
}

void vkrUIProgressBar::stopAllActions() {
    Node::stopAllActions();
    if (mBarTimer) mBarTimer->stopAllActions();
    if (mBackgroundTimer) mBackgroundTimer->stopAllActions();
}
