#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"
#include "core/Ref.h"

namespace ui {

/// Selects one of several pages; the package says what each page shows. Selecting an unknown page changes nothing.
class Controller : public Ref {
public:
    /// There is at least one page.
    Controller(std::string name, std::vector<std::string> pages) : mName(std::move(name)), mPages(std::move(pages)) {}

    const std::string& getName() const { return mName; }
    int getSelectedIndex() const { return mSelected; }
    const std::string& getSelectedPage() const { return mPages[mSelected]; }
    void setSelectedIndex(int index);
    void setSelectedPage(std::string_view page) { setSelectedIndex(indexOf(page)); }

    /// Of a page given by its name or its number; -1 when there is none.
    int indexOf(std::string_view page) const;
    void addChangeListener(Callback<> listener) { mListeners.push_back(std::move(listener)); }

private:
    std::string mName;
    std::vector<std::string> mPages;
    int mSelected = 0;
    std::vector<Callback<>> mListeners;
};

}  // namespace ui
