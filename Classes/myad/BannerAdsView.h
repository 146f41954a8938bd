#pragma once

#include "gui/MySprite.h"

class AdsViewModel;

/// A house ad as a banner button: the app's banner, with a glint running over it every five seconds. A tap opens
/// the app's store page, and the banner stays.
class BannerAdsView : public MySprite {
public:
    /// Null without an entry, or when its banner picture is missing.
    static BannerAdsView* create(AdsViewModel* model) { return model ? make<BannerAdsView>(model) : nullptr; }
    explicit BannerAdsView(AdsViewModel* model) : mAdsView(model) {}

    bool init() override;
    void show() {}

    /// Not owned: the manager keeps its entries for good.
    PROPERTY(AdsViewModel*, AdsView, nullptr);

private:
    void initView();
    void addCorners();
    void addRipple();
    void addSparkle();
    void addGlint();
    void onBannerClicked();
};
