// One line of text made of pictures, anchored at its centre. Characters that the font lacks are left out.
// A font is a text file of one statement a line, about single-byte characters:
//
//   # a comment
//   strip level9/digits.png 0123456789    the picture holds these characters side by side, in cells of one width
//   glyph level9/percent.png %            the picture is this character
//   spacing -6                            added between neighbours (default 0)
//   space 24                              the width of a blank (default 0)
#pragma once

#include "scene/Node.h"

struct BitmapFont;

class BitmapLabel : public Node {
public:
    /// Null, and reported, when the font or one of its pictures is missing or malformed.
    static BitmapLabel* create(std::string_view fontPath, std::string_view text = {});
    explicit BitmapLabel(const BitmapFont& font);

    const std::string& getString() const { return mString; }
    void setString(std::string_view text);

    void draw(DrawList& list, const Affine& world) override;
    std::string_view getLabelText() const override { return mString; }

private:
    const BitmapFont& mFont;
    std::string mString;
};
