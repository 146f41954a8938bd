#pragma once

#include <string>

#include "ui/Object.h"

class Label;

namespace ui {

/// A text that shrinks until it fits the object's size. setColor colours it.
class Text : public Object {
public:
    Text();

    const std::string& getText() const;
    void setText(std::string_view text);

    bool setAttribute(std::string_view name, std::string_view value) override;
    void visit(DrawList& list, const Affine& parentWorld) override;

private:
    Size getNaturalSize() const override;
    void arrange() override;

    RefPtr<Label> mLabel;
    Vec2 mAlignment = anchor::kCenter;
    bool mWraps = false;
};

}  // namespace ui
