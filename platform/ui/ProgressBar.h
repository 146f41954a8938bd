#pragma once

#include "ui/Component.h"

namespace ui {

/// A component whose image "bar" is shortened to a percentage of its width.
class ProgressBar : public Component {
public:
    READONLY(float, Value, 100);
    /// 0 to 100.
    void setValue(float percent);

    bool setAttribute(std::string_view name, std::string_view value) override;

protected:
    void onConstruct() override { setValue(mValue); }
};

}  // namespace ui
