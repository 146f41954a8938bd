/*
 * Covers the layer with a dimming mask and the app's picture, and hangs both buttons on that
 * picture so that they move and scale with it. Closing just takes the layer away. Opening first
 * asks for the store page of the entry's app and then takes the layer away as well.
 */
#include "myad/InterstitialAdsView.h"

#include "gui/Kit.h"
#include "myad/AdsViewModel.h"
#include "myad/DimmingMask.h"
#include "myad/FunctionLibrary.h"

namespace {

constexpr int kMaskOpacity = 135;
constexpr float kTouchScale = 2;

}  // namespace

bool InterstitialAdsView::init() {
    if (mAdsView) initView();
    return true;
}

void InterstitialAdsView::initView() {
    create_9scale_mask(this, kMaskOpacity);
    mFullImage = addSprite(this, mAdsView->getFullImg(), winSize().center());
    // Without its picture the page is the window, so that the buttons still find their corners.
    if (mFullImage->getWidth() <= 0) mFullImage->setContentSize(winSize());
    mFullImage->runAction(scaleThrough({{0.15f, 1.05f}, {0.1f, 1}}));
    addButtons();
}

void InterstitialAdsView::addButtons() {
    addButton(mFullImage, "img/ads/full/close.png", mFullImage->at(0.95f, 0.97f), [this] { onClose(); },
              {.name = "close", .touchScale = kTouchScale});
    addButton(mFullImage, "img/ads/full/open.png", mFullImage->at(0.5f, 0.23f), [this] { onOpen(); },
              {.name = "open", .touchScale = kTouchScale});
}

void InterstitialAdsView::onEnter() {
    Layer::onEnter();
    swallowTouches();
}

void InterstitialAdsView::onClose() {
    removeFromParent();
}

void InterstitialAdsView::onOpen() {
    if (!mAdsView) return;
    FunctionLibrary::getInstance()->doOpenStoreUrl(mAdsView->getAppId());
    // Comes last: the parent may hold the final reference, so neither the layer nor its members
    // may be used afterwards.
    removeFromParent();
}
