// Making and placing text in one line (see Place.h). Give a text that is translated a `maxWidth` or a `box`: other
// languages run half as long again.
#pragma once

#include <vector>

#include "app/MultiLangLabelTTF.h"
#include "app/MySelfLabelTTF.h"
#include "gui/Place.h"
#include "scene/BitmapLabel.h"

struct TextOutline {
    Color color;
    float width = 0;
};

struct TextShadow {
    Color color{0, 0, 0, 0};
    Vec2 offset{2, -2};
};

struct Lettering {
    HAlign align = HAlign::Left;
    Vec2 anchor = kOwnAnchor;
    /// A width wraps the lines; with a height too, a text that does not fit shrinks.
    Size box;
    Color color = Color::White;
    /// Shrinks a text that would be wider, in whichever language.
    float maxWidth = 0;
    std::string_view name;
    std::optional<int> opacity;
    TextOutline outline;
    std::optional<float> scale;
    TextShadow shadow;
    std::optional<int> tag;
    VAlign valign = VAlign::Top;
    bool visible = true;
    int z = 0;
};

/// The text of a string-table key, which follows the language.
MultiLangLabelTTF* addLabel(Node* parent, std::string_view key, float fontSize, Vec2 position,
                            const Lettering& how = {});
/// A finished text: a number, a name, a filled pattern.
MySelfLabelTTF* addText(Node* parent, std::string_view text, float fontSize, Vec2 position, const Lettering& how = {});

/// Gives a row of labels one font size, the largest at which each still fits its maximum width, so that a long word
/// in one language shrinks the row rather than itself alone; and again whenever the language changes, for as long as
/// `owner` lives. Null labels are skipped.
void shareFontSize(Node* owner, const std::vector<MultiLangLabelTTF*>& labels);

// The same two, centred on a button or a badge and shrunk to fit on it.
MultiLangLabelTTF* addCaption(Node* button, std::string_view key, float fontSize, const Lettering& how = {});
MySelfLabelTTF* addCaptionText(Node* button, std::string_view text, float fontSize, const Lettering& how = {});

/// Text in a picture font. Null when the font is missing.
BitmapLabel* addBitmapText(Node* parent, std::string_view font, std::string_view text, Vec2 position,
                           const Placing& how = {});
