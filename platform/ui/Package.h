// The packages in the asset folder "ui/" (docs/formats.md). Include this header for all the UI classes.
#pragma once

#include <string_view>

#include "ui/Button.h"
#include "ui/Component.h"
#include "ui/Image.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/ProgressBar.h"
#include "ui/Text.h"

namespace ui::Package {

inline constexpr std::string_view kScheme = "ui://";

/// Reads "ui/NAME.xml" unless it has been read; false when it is missing or malformed. Creating an object does so too.
bool add(std::string_view name);

/// Null when the component is missing or malformed.
Component* createFromUrl(std::string_view url);

/// Null also when the component is not a T.
template <class T = Component>
T* createObject(std::string_view package, std::string_view component) {
    return dynamic_cast<T*>(createFromUrl(std::string(kScheme).append(package).append("/").append(component)));
}

/// From now on the component at "ui://package/component" is built into what `maker` gives.
void setExtension(std::string_view url, Callback<Component*()> maker);

template <class T>
void setExtension(std::string_view url) {
    setExtension(url, [] { return make<T>(); });
}

}  // namespace ui::Package
