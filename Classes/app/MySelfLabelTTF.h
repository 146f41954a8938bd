#pragma once

#include "scene/Label.h"

/// A finished text in the current language's font. It stays as it is when the language changes.
class MySelfLabelTTF : public Label {
public:
    static MySelfLabelTTF* create(std::string_view text, float fontSize, Size dimensions = {},
                                  HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    using Label::Label;

    void updateView(std::string_view text) { setString(text); }
};
