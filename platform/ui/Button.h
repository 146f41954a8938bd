#pragma once

#include <string>

#include "ui/Component.h"

namespace ui {

/// A component that dips while it is pressed. Its title is the text of the first object named "title" inside it.
class Button : public Component {
public:
    std::string getTitle() const;
    void setTitle(std::string_view title);

    bool setAttribute(std::string_view name, std::string_view value) override;
    void visit(DrawList& list, const Affine& parentWorld) override;
};

}  // namespace ui
