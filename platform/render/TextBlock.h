// Shaped and wrapped text. Every text is set in Quicksand Bold, with Noto Sans and WenQuanYi for the scripts it lacks.
#pragma once

#include <compare>
#include <string>
#include <vector>

#include "render/Texture.h"

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 24;
    /// 0 breaks lines only where the text does.
    float wrapWidth = 0;
    HAlign align = HAlign::Left;

    auto operator<=>(const TextStyle&) const = default;
};

class TextBlock : public Ref {
public:
    /// The text in white, and where that picture lies from the block's bottom left corner.
    struct Picture {
        RefPtr<Texture> texture;
        Rect area;
    };

    /// Recently used blocks are shared. Bytes that are not UTF-8 show as replacement characters.
    static RefPtr<TextBlock> get(const std::string& text, const TextStyle& style);
    TextBlock(const std::string& text, const TextStyle& style);

    /// As wide as the wrap width, where there is one.
    Size getSize() const { return mSize; }
    int getLineCount() const { return mLineCount; }
    /// Whether a word had to be cut because it is wider than the wrap width.
    bool cutsWord() const { return mCutsWord; }
    /// Characters that no installed font has.
    int getMissingGlyphCount() const { return mMissingGlyphCount; }

    /// Rasterised, when first drawn, for that many pixels a unit, with the letters grown by `outline` all round.
    Picture getPicture(float pixelsPerUnit, float outline = 0);

private:
    struct Variant {
        float pixelsPerUnit;
        float outline;
        Picture picture;
    };

    std::string mText;
    TextStyle mStyle;
    Size mSize;
    /// Around the ink, from the top left, y downwards.
    Rect mInk;
    int mLineCount = 0;
    int mMissingGlyphCount = 0;
    bool mCutsWord = false;
    std::vector<Variant> mVariants;
};
