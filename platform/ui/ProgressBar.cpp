/*
 * Clamps a percentage and passes it to the child image "bar" as a fraction.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include "anim/Values.h"
#include "ui/Image.h"

namespace ui {

void ProgressBar::setValue(float percent) {
    mValue = std::clamp(percent, 0.0f, 100.0f);
    // Without the child the value is still stored, and onConstruct() applies it later.
    if (auto* bar = getChild<Image>("bar")) bar->setFill(mValue / 100);
}

bool ProgressBar::setAttribute(std::string_view name, std::string_view value) {
    if (name != "value") return Component::setAttribute(name, value);
    const auto percent = Values::number(value);
    if (percent) setValue(*percent);
    return percent.has_value();
}

}  // namespace ui
