/*
 * Adds two things to a component: a title kept in a Text somewhere inside it, and a smaller
 * drawing while it is pressed.
 */
#include "ui/Button.h"

#include "core/Translation.h"
#include "ui/Text.h"

namespace ui {
namespace {

constexpr float kPressedScale = 0.95f;

// Depth first: a deeper title in an earlier child wins over one in a later child.
Text* findTitle(const Node& node) {
    if (auto* title = node.getChildByName<Text>("title")) return title;
    for (const auto& child : node.getChildren()) {
        if (Text* title = findTitle(*child)) return title;
    }
    return nullptr;
}

}  // namespace

std::string Button::getTitle() const {
    const Text* text = findTitle(*this);
    return text ? text->getText() : std::string();
}

void Button::setTitle(std::string_view title) {
    if (Text* text = findTitle(*this)) text->setText(title);
}

bool Button::setAttribute(std::string_view name, std::string_view value) {
    if (name != "title") return Component::setAttribute(name, value);
    setTitle(Translation::resolve(value));
    return true;
}

void Button::visit(DrawList& list, const Affine& parentWorld) {
    // Only the drawing dips, so the edge stays under the finger and transitions keep the scale to themselves.
    const float scale = isPressed() ? kPressedScale : 1;
    // Scaling alone would pull the button towards its parent's origin. A centre at x 100 lands on
    // 95, and 100 * 0.05 adds the missing 5.
    const Vec2 shift = getTransform().apply(center()) * (1 - scale);
    Component::visit(list, parentWorld * Affine{scale, 0, 0, scale, shift.x, shift.y});
}

}  // namespace ui
