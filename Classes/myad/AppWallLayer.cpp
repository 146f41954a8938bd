#include "myad/AppWallLayer.h"

#include "gui/Kit.h"
#include "myad/AdsViewManager.h"
#include "myad/AdsViewModel.h"
#include "myad/BannerAdsView.h"
#include "myad/DimmingMask.h"
#include "myad/MobileAdsLibrary.h"

namespace {

constexpr int kBannerAtTop = 1;
constexpr float kBannerPitch = 160;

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
    addHouseAds();
}

// A native banner is not to be had everywhere, so the wall always shows our own apps too.
void AppWallLayer::addHouseAds() {
    const AdsViewManager& manager = *AdsViewManager::getInstance();
    const int count = manager.getAdsCount();
    for (int i = 0; i < count; ++i) {
        const Vec2 position = winSize().center() + Vec2(0, kBannerPitch * ((count - 1) / 2.0f - i));
        if (BannerAdsView* banner = put(this, BannerAdsView::create(manager.getAds(i)), position)) {
            banner->setName(banner->getAdsView()->getAppId());
            popIn(banner, {{0.1f, 1.1f}, {0.1f, 1}}, 0.05f * i);
        }
    }
}

void AppWallLayer::onExit() {
    if (const auto listener = std::exchange(mListener, nullptr)) listener->remove();
    MobileAdsLibrary::getInstance()->hideNativeBanner();
    Layer::onExit();
}
