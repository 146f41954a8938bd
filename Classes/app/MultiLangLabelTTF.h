#pragma once

#include "scene/Label.h"

/// Shows the text of a string-table key, and shows it anew whenever the language changes, on stage or not. That undoes
/// a setString(): a text that the screen keeps changing belongs in a MySelfLabelTTF.
class MultiLangLabelTTF : public Label {
public:
    static MultiLangLabelTTF* create(std::string_view key, float fontSize, Size dimensions = {},
                                     HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top) {
        return make<MultiLangLabelTTF>(key, fontSize, dimensions, horizontal, vertical);
    }
    static MultiLangLabelTTF* create(std::string_view key, float fontSize, Color color);
    MultiLangLabelTTF(std::string_view key, float fontSize, Size dimensions, HAlign horizontal, VAlign vertical);

    /// Shows another key.
    void updateView(std::string_view key);
    PROPERTY(std::string, LocalStringKey);

private:
    void onLanguageNotified();
};
