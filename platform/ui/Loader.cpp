/*
 * Fills a slot with whatever a URL names: a package component for the package scheme, otherwise an
 * image. setUrl() swaps the content, and arrange() aligns and scales it within the slot.
 */
#include "ui/Loader.h"

#include <algorithm>

#include "anim/Values.h"
#include "ui/Package.h"

namespace ui {
namespace {

Object* load(std::string_view url) {
    if (url.empty()) return nullptr;
    if (url.starts_with(Package::kScheme)) return Package::createFromUrl(url);
    auto* image = make<Image>();
    return image->setPicture(url) ? image : nullptr;
}

}  // namespace

void Loader::setUrl(std::string_view url) {
    // Also holds after a failed load: the same URL is not tried again until another has been set.
    if (url == mUrl) return;
    mUrl = url;
    if (mContent) mContent->removeFromParent();
    mContent = load(mUrl);
    addChild(mContent, -1);
    // The content needs its size first, because a loader without a given size takes its natural
    // size from it.
    if (mContent) mContent->layOut();
    layOut();
}

bool Loader::setAttribute(std::string_view name, std::string_view value) {
    if (name == "url") {
        setUrl(value);
        return mContent || value.empty();
    }
    if (name == "fit") {
        return Values::store(mFit, Values::choice<Fit>(value, {{"none", Fit::None},
                                                               {"stretch", Fit::Stretch},
                                                               {"contain", Fit::Contain},
                                                               {"cover", Fit::Cover}}));
    }
    if (name == "valign") return Values::store(mVerticalAlignment, Values::verticalAlignment(value));
    return Object::setAttribute(name, value);
}

void Loader::arrange() {
    if (!mContent) return;
    const Vec2 pivot(0.5f, mVerticalAlignment);
    mContent->setAnchorPoint(pivot);
    // The alignment counts upwards and setXY() downwards, so 1 gives y 0, the top edge.
    mContent->setXY(getWidth() * pivot.x, getHeight() * (1 - pivot.y));

    const Size content = mContent->getContentSize();
    // An empty content would make the division below meaningless.
    if (mFit == Fit::None || content.width <= 0 || content.height <= 0) return;
    const Vec2 scale(getWidth() / content.width, getHeight() / content.height);
    if (mFit == Fit::Stretch) {
        mContent->setScale(scale.x, scale.y);
    } else {
        // Content of 100 by 50 in a slot of 200 by 200 has ratios 2 and 4: contain takes 2 and
        // fits inside, cover takes 4 and overflows sideways.
        mContent->setScale(mFit == Fit::Cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
    }
}

}  // namespace ui
