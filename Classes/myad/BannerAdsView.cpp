/*
 * Shows a house ad's banner picture as a button and lays looping decorations over it. init() takes
 * the picture from the entry given at construction and adds the corners and the moving pieces only
 * once that picture has loaded. A tap hands the entry's app id to FunctionLibrary.
 */
#include "myad/BannerAdsView.h"

#include "gui/Kit.h"
#include "myad/AdsViewModel.h"
#include "myad/FunctionLibrary.h"

bool BannerAdsView::init() {
    initWithCallback([this] { onBannerClicked(); });
    // The null test must come first, as the picture's name is read from the entry.
    if (!mAdsView || !initWithFile(mAdsView->getBannerImg())) return false;
    setClickEffect(EClickEffect::Shrink);
    initView();
    return true;
}

// The three animated pieces each go round in five seconds, so they stay in step.
void BannerAdsView::initView() {
    addCorners();
    addRipple();
    addSparkle();
    addGlint();
}

void BannerAdsView::addCorners() {
    addSprite(this, "img/ads/banner/guanggao_1_2.png", at(0, 1), {.anchor = anchor::kTopLeft});
    addSprite(this, "img/ads/banner/guanggao_3_1.png", at(1, 0), {.anchor = anchor::kBottomRight, .z = 1});
}

// One round is 1 + 0.5 + 3.5 = 5 seconds. The ring grows to 1.5 while it fades; the two steps of
// no length at the end bring back size 0 and full opacity for the next round.
void BannerAdsView::addRipple() {
    Sprite* ripple = vkr_CreateSprite("img/ads/banner/guanggao_2_1.png");
    put(this, ripple, center(), {.opacity = 0, .scale = 0});
    ripple->runAction(
        ambient(loop(delay(1), spawn(scaleTo(0.5f, 1.5f), fadeOut(0.5f)), delay(3.5f), scaleTo(0, 0), fadeIn(0))));
}

// One round is 1 + 0.5 + 0.4 + 3.1 = 5 seconds; a change to one part needs the opposite change in
// a delay.
void BannerAdsView::addSparkle() {
    Sprite* sparkle = addSprite(this, "img/ads/banner/guanggao_4.png", center(), {.opacity = 0});
    sparkle->runAction(ambient(loop(delay(1), fadeIn(0), spawn(rotateBy(0.5f, 360), scaleTo(0.5f, 1.5f)),
                                    spawn(fadeOut(0.4f), scaleTo(0.4f, 0)), delay(3.1f))));
}

// Here the sum is 1.5 + 0.2 + 3.3 = 5 seconds. Only the width moves, from 0 to 1.5, and the width
// of 0 then hides the glint until the next round.
void BannerAdsView::addGlint() {
    Sprite* glint = addSprite(this, "img/ads/banner/guanggao_2_3.png", center(), {.opacity = 0});
    glint->setScaleX(0);
    glint->runAction(ambient(loop(delay(1.5f), fadeIn(0), scaleTo(0.2f, 1.5f, 1), scaleTo(0, 0, 1), delay(3.3f))));
}

void BannerAdsView::onBannerClicked() {
    if (mAdsView) FunctionLibrary::getInstance()->doOpenStoreUrl(mAdsView->getAppId());
}
