/*
 * Ties the native banner and a touch listener to the time the layer is on stage: onEnter() puts up
 * both and onExit() takes both down.
 */
#include "myad/AppWallLayer.h"

#include "gui/Kit.h"
#include "myad/DimmingMask.h"
#include "myad/MobileAdsLibrary.h"

namespace {

constexpr int kBannerAtTop = 1;

}  // namespace

void AppWallLayer::onEnter() {
    Layer::onEnter();
    initView();
    MobileAdsLibrary* ads = MobileAdsLibrary::getInstance();
    ads->setVerticalGravity(kBannerAtTop);
    ads->showNativeBanner(true);
    mListener = swallowTouches();
}

void AppWallLayer::initView() {
    create_9scale_mask(this);
    addButton(this, "dialog_cancel.png", winSize().at(0.9f, 0.9f), [this] { removeFromParent(); },
              {.name = "close", .touchScale = 2, .z = 1});
}

void AppWallLayer::onExit() {
    // The member is emptied before the listener is removed, so a second exit finds null and
    // removes nothing.
    if (const auto listener = std::exchange(mListener, nullptr)) listener->remove();
    MobileAdsLibrary::getInstance()->hideNativeBanner();
    Layer::onExit();
}
