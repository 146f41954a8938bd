#pragma once

#include "core/Property.h"
#include "scene/Scene.h"

class AdsViewModel;
class Sprite;

/// A house ad over the whole screen: the app's page with a close and an open button. It takes every touch that its
/// buttons leave, and either button takes it away.
class InterstitialAdsView : public Layer {
public:
    /// Without an entry the layer stays empty.
    static InterstitialAdsView* create(AdsViewModel* model) { return make<InterstitialAdsView>(model); }
    explicit InterstitialAdsView(AdsViewModel* model) : mAdsView(model) {}

    bool init() override;
    void onEnter() override;
    void show() {}

    /// Not owned: the manager keeps its entries for good.
    PROPERTY(AdsViewModel*, AdsView, nullptr);

private:
    void initView();
    void addButtons();
    void onClose();
    void onOpen();

    RefPtr<Sprite> mFullImage;
};
