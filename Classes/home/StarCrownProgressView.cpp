/*
 * Keeps six bars in three places, a star bar and a crown bar in each, and shows one set at a time.
 * The pictures and marks must be set before the bars are built, which is the order that create()
 * follows. After that each new tile count repaints everything from the marks: it picks the set,
 * fills its bars and starts a flash where a mark is met. Flashes stay off until their pictures
 * have been given.
 */
#include "home/StarCrownProgressView.h"

#include "gui/Motion.h"
#include "gui/Place.h"
#include "gui/vkrUIProgressBar.h"

StarCrownProgressView* StarCrownProgressView::create(const Marks* starTiles, const std::string& starPng,
                                                     const std::string& starDisablePng, const std::string& crownPng,
                                                     const std::string& crownDisablePng) {
    auto* view = make<StarCrownProgressView>();
    view->setStarTiles(starTiles);
    view->setStarPng(starPng);
    view->setStarDisablePng(starDisablePng);
    view->setCrownPng(crownPng);
    view->setCrownDisablePng(crownDisablePng);
    view->initView();
    view->onUpdateProgressView();
    return view;
}

void StarCrownProgressView::initView() {
    float pitch = 0;
    // Bars 0 to 2 are stars and 3 to 5 crowns. The remainder by three puts both sets in the same
    // places: at a pitch of 100, bars 1 and 4 are both centred at 150.
    for (int i = 0; i < 2 * kSlots; ++i) {
        const bool star = i < kSlots;
        auto* bar = vkrUIProgressBar::create(star ? mStarPng : mCrownPng, star ? mStarDisablePng : mCrownDisablePng);
        bar->setName(star ? "starBar" : "crownBar");
        if (i == 0) {
            // As in StarCrownView: the slots stand a little closer than their pictures are wide.
            pitch = 1.13f * bar->getWidth();
            setContentSize({pitch * kSlots, bar->getHeight()});
        }
        // The height is this view's own, so the content size has to be set in the first pass,
        // before any bar is placed.
        mBars[i] = put(this, bar, {pitch * (i % kSlots + 0.5f), getHeight() / 2});
    }
}

void StarCrownProgressView::onExit() {
    unscheduleAll();
    Node::onExit();
}

void StarCrownProgressView::setProgressTiles(int tiles) {
    mProgressTiles = tiles;
    onUpdateProgressView();
}

bool StarCrownProgressView::isStar() const {
    // The third mark itself still counts as stars, so the third star is seen full, and can flash,
    // before the crowns take over one tile later.
    return !mStarTiles || mProgressTiles <= (*mStarTiles)[kSlots - 1];
}

vkrUIProgressBar* StarCrownProgressView::getBar(int index) const {
    return index >= 0 && index < 2 * kSlots ? mBars[index].get() : nullptr;
}

// With marks 10, 20, 30, 40, 50, 60 and 25 tiles, the first two star bars are full and the third
// is at (25 - 20) * 100 / 10 = 50 percent. At 35 tiles the crowns show, and the first is half full
// because it counts from the third star's mark.
void StarCrownProgressView::onUpdateProgressView() {
    const int first = isStar() ? 0 : kSlots;
    for (int i = 0; i < 2 * kSlots; ++i) mBars[i]->setVisible(i >= first && i < first + kSlots);
    if (!mStarTiles) return;

    const Marks& marks = *mStarTiles;
    for (int k = first; k < first + kSlots; ++k) {
        const int lower = k == 0 ? 0 : marks[k - 1];
        const int upper = marks[k];
        if (mProgressTiles < upper) {
            // Two equal marks give a span of 0, which must not be divided by.
            const float span = static_cast<float>(upper - lower);
            // The bar clamps, so one whose lower mark is still ahead stays empty.
            mBars[k]->setPercentage(span > 0 ? (mProgressTiles - lower) * 100.0f / span : 0);
            continue;
        }
        mBars[k]->setPercentage(100);
        // Only an exact match flashes: a count that jumps from 9 to 11 passes a mark at 10 without
        // one, and repainting at 10 flashes again.
        if (mProgressTiles == upper) flash(mBars[k]->getPosition());
    }
}

void StarCrownProgressView::setFlashPng(const std::string& starFlashPng, const std::string& crownFlashPng) {
    // The first pair of pictures stays; later calls change nothing.
    if (mIsFlashPngEnable) return;
    mStarFlashPng = starFlashPng;
    mCrownFlashPng = crownFlashPng;
    mIsFlashPngEnable = true;
    for (int i = 0; i < kSlots; ++i) addSprite(this, mStarFlashPng, mBars[i]->getPosition(), {.visible = false});
}

void StarCrownProgressView::flash(Vec2 position) {
    if (!mIsFlashPngEnable) return;
    Node* light =
        addSprite(this, isStar() ? mStarFlashPng : mCrownFlashPng, position, {.name = "progressFlash", .z = 1});
    // Each flash is a sprite of its own that lasts 0.05 + 0.2 + 0.6 = 0.85 seconds and then
    // removes itself, so flashes do not pile up.
    light->runAction(
        sequence(delay(0.05f), spawn(scaleTo(0.2f, 1.1f), fadeTo(0.2f, 100)), fadeOut(0.6f), removeSelf()));
}
