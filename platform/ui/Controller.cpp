/*
 * Changes the selected page and tells the listeners, which already see the new one.
 */
#include "ui/Controller.h"

#include <algorithm>

#include "core/Text.h"

namespace ui {

void Controller::setSelectedIndex(int index) {
    if (index == mSelected || index < 0 || index >= std::ssize(mPages)) return;
    mSelected = index;
    // A listener may drop the last reference to this controller or add listeners, hence the
    // reference and the copy.
    const RefPtr<Controller> alive(this);
    for (const auto& listener : std::vector(mListeners)) listener();
}

int Controller::indexOf(std::string_view page) const {
    if (const auto named = std::ranges::find(mPages, page); named != mPages.end()) {
        return static_cast<int>(named - mPages.begin());
    }
    // Names win over numbers. "2" is accepted but "02" is not, since it must read back the same.
    const int number = ::Text::toInt(page);
    return page == std::to_string(number) && number >= 0 && number < std::ssize(mPages) ? number : -1;
}

}  // namespace ui
