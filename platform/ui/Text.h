#pragma once

#include <string>

#include "ui/Object.h"

class Label;

namespace ui {

/// A text that shrinks until it fits the object's size. setColor colours it.
class Text : public Object {
public:
    const std::string& getText() const { return mText; }
    void setText(std::string_view text);

    bool setAttribute(std::string_view name, std::string_view value) override;
    void draw(DrawList& list, const Affine& world) override;

private:
    Size getNaturalSize() const override;
    void arrange() override;
    void wrapToFit();

    std::string mText;
    RefPtr<Label> mLabel;
    float mFontSize = 30;
    Vec2 mAlignment = anchor::kCenter;
    bool mWraps = false;
};

}  // namespace ui
