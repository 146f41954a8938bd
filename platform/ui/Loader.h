#pragma once

#include <string>

#include "ui/Component.h"

namespace ui {

/// A slot for a picture or a component.
class Loader : public Object {
public:
    const std::string& getUrl() const { return mUrl; }
    /// A picture's path, "ui://package/component", or nothing to empty the slot. The same URL again changes nothing.
    void setUrl(std::string_view url);

    /// Null unless a component that is a T is loaded.
    template <class T = Component>
    T* getComponent() const {
        return dynamic_cast<T*>(mContent.get());
    }

    bool setAttribute(std::string_view name, std::string_view value) override;

private:
    enum class Fit { None, Stretch, Contain, Cover };

    Size getNaturalSize() const override { return mContent ? mContent->getContentSize() : Size(); }
    void arrange() override;

    std::string mUrl;
    RefPtr<Object> mContent;
    Fit mFit = Fit::None;
    float mVerticalAlignment = 0.5f;
};

}  // namespace ui
