/*
 * Shows a rating by swapping pictures on three fixed sprites, which serve for stars and crowns
 * alike. Creation stores the pictures, builds and measures the slots, then applies the rating, and
 * each of these steps needs the one before. The lit slots are painted by one shared method, which
 * a flash uses too: it puts the flash pictures on and, a moment later, the usual ones back.
 */
#include "home/StarCrownView.h"

#include <algorithm>

#include "gui/Place.h"

namespace {

// Added once more for each slot to the right: 0, 20, 40.
constexpr float kExtraStep = 20;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

StarCrownView* StarCrownView::create(int count, const std::string& starPng, const std::string& starDisablePng,
                                     const std::string& crownPng, const std::string& crownDisablePng,
                                     bool isDisableShow) {
    auto* view = make<StarCrownView>();
    view->setStarPng(starPng);
    view->setStarDisablePng(starDisablePng);
    view->setCrownPng(crownPng);
    view->setCrownDisablePng(crownDisablePng);
    view->setIsDisableShow(isDisableShow);
    view->initView();
    view->updateView(count);
    return view;
}

void StarCrownView::initView() {
    for (auto& slot : mSlots) slot = addSprite(this, mStarDisablePng, {}, {.name = "ratingSlot"});
    // The spacing comes from the unlit star picture alone. At 100 wide, the slot counts as 80 and
    // the gap as 10.4, a pitch of 90.4.
    const float width = 0.8f * mSlots[0]->getWidth();
    const float gap = 0.13f * width;
    mPitch = {width + gap, mSlots[0]->getHeight()};
}

// A count of 5 means crowns with two lit: slots 0 and 1 get the crown, slot 2 the unlit crown if
// unlit slots show. If they don't, the content is only as wide as the lit slots' pitches, and 0
// for a rating of 0.
void StarCrownView::updateView(int count) {
    mStarCount = std::clamp(count, 0, 2 * kSlots);
    setContentSize({mPitch.width * (mIsDisableShow ? kSlots : litCount()), mPitch.height});
    for (int i = 0; i < kSlots; ++i) {
        mSlots[i]->setPosition(mPitch.at(i + 0.5f, 0.5f) + Vec2(kExtraStep * i, 0));
        mSlots[i]->setPicture(showsCrowns() ? mCrownDisablePng : mStarDisablePng);
        mSlots[i]->setVisible(i < litCount() || mIsDisableShow);
    }
    // Comes after the loop, which has just given every slot its unlit picture.
    paintLitSlots(mStarPng, mCrownPng);
}

void StarCrownView::paintLitSlots(const std::string& starPicture, const std::string& crownPicture) {
    for (int i = 0; i < litCount(); ++i) mSlots[i]->setPicture(showsCrowns() ? crownPicture : starPicture);
}

void StarCrownView::onExit() {
    unscheduleAll();
    Node::onExit();
}

void StarCrownView::setOpacity(int opacity) {
    for (Sprite* slot : mSlots) slot->setOpacity(opacity);
}

// Works from the present positions, so calls add up: 10 twice moves each outer slot by 20. The
// middle one stays.
void StarCrownView::setStarPos(int distance) {
    mSlots.front()->setPositionX(mSlots.front()->getPositionX() - distance);
    mSlots.back()->setPositionX(mSlots.back()->getPositionX() + distance);
}

Sprite* StarCrownView::getStarSprite(int index) const {
    return index >= 0 && index < kSlots ? mSlots[index].get() : nullptr;
}

void StarCrownView::setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng) {
    mStarFlashPng = starFlashPng;
    mCrownFlashPng = crownFlashPng;
    mIsFlashPngEnable = true;
}

void StarCrownView::flash(float delay) {
    if (mIsFlashPngEnable) scheduleOnce(&StarCrownView::onFlashing, delay);
}

// Runs twice for each flash. The first call turns the flag on, paints the flash pictures and
// schedules the second, which turns the flag off and restores the usual ones.
void StarCrownView::onFlashing() {
    mFlashing = !mFlashing;
    if (!mFlashing) return paintLitSlots(mStarPng, mCrownPng);
    paintLitSlots(mStarFlashPng, mCrownFlashPng);
    scheduleOnce(&StarCrownView::onFlashing, kFlashSeconds);
}
