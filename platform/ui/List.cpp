/*
 * Stacks components from top to bottom inside a scroll view. The items live in the view's
 * container, not directly under the list, so arrange() lays them out itself when the width
 * changes. It also sizes the content and keeps the scroll position.
 */
#include "ui/List.h"

#include <algorithm>

#include "anim/Values.h"
#include "scene/ScrollView.h"
#include "ui/Package.h"

namespace ui {

List::List() : mView(ScrollView::create({})) {
    addChild(mView);
}

Component* List::insertDefaultItem(int position) {
    Component* item = Package::createFromUrl(mItemUrl);
    if (!item) return nullptr;
    // A position out of range goes to the nearer end.
    mItems.insert(mItems.begin() + std::clamp(position, 0, static_cast<int>(mItems.size())), item);
    mView->getContainer()->addChild(item);
    item->layOut();
    arrange();
    return item;
}

void List::scrollToView(int position) {
    if (position < 0 || position >= std::ssize(mItems)) return;
    // The padding is where other objects lie over the list, so the item keeps clear of it.
    const Rect item = mItems[position]->getBoundingBox();
    mView->scrollIntoView(
        {0, item.minY() - mBottomPadding, getWidth(), item.size.height + mBottomPadding + mTopPadding});
}

bool List::setAttribute(std::string_view name, std::string_view value) {
    if (name == "item") {
        mItemUrl = value;
        return true;
    }
    if (name == "gap") return Values::store(mGap, Values::number(value));
    if (name != "padding") return Object::setAttribute(name, value);

    const auto padding = Values::pair(value);
    if (!padding) return false;
    mTopPadding = padding->x;
    mBottomPadding = padding->y;
    return true;
}

void List::arrange() {
    // The distance scrolled down from the top, read before the sizes change. A view of 100 over
    // content of 300 has offset -200 at the top, giving 0; at -150 it gives 50. If the content
    // grows to 400, the new offset is 100 - 400 + 50 = -250, still 50 down.
    const float scrolled = mView->getContentOffset().y + mView->getHeight() - mView->getViewSize().height;

    // Items are as wide as they like, but may take their width from the list's.
    if (mView->getWidth() != getWidth()) {
        mView->setContentSize({getWidth(), mView->getHeight()});
        for (Component* item : mItems) item->layOut();
    }
    // The loop adds a gap after each item, so one is taken off beforehand: three items of 50 with
    // gap 10 make 170.
    float height = mTopPadding + mBottomPadding - (mItems.empty() ? 0 : mGap);
    for (const Component* item : mItems) height += item->getHeight() + mGap;
    mView->setContentSize({getWidth(), height});
    mView->setViewSize(getContentSize());
    mView->setContentOffset({0, getHeight() - height + scrolled});

    float top = mTopPadding;
    for (Component* item : mItems) {
        item->setAnchorPoint(anchor::kTop);
        item->setXY(getWidth() / 2, top);
        top += item->getHeight() + mGap;
    }
}

}  // namespace ui
