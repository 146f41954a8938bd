#pragma once

#include <string>
#include <vector>

#include "ui/Component.h"

class ScrollView;

namespace ui {

/// A scrolling column of components; position 0 is at the top.
class List : public Object {
public:
    List();

    /// Makes the list's default item and inserts it. Null when it cannot be made or is not a T.
    template <class T = Component>
    T* addItemAt(int position) {
        return dynamic_cast<T*>(insertDefaultItem(position));
    }
    const std::vector<RefPtr<Component>>& getItems() const { return mItems; }

    /// At once, and no further than it takes to show the item.
    void scrollToView(int position);
    ScrollView* getScrollView() const { return mView; }

    bool setAttribute(std::string_view name, std::string_view value) override;

private:
    Component* insertDefaultItem(int position);
    void arrange() override;

    RefPtr<ScrollView> mView;
    std::vector<RefPtr<Component>> mItems;
    std::string mItemUrl;
    float mGap = 0;
    float mTopPadding = 0;
    float mBottomPadding = 0;
};

}  // namespace ui
