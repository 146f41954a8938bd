#pragma once

#include <string>

#include "core/Geometry.h"

class Node;

/// The defaults of the kit's own widgets.
class vkrUiGlobalData {
public:
    static constexpr char kMusicKey[] = "enableMusic";
    static constexpr char kEffectsKey[] = "enableMusicEff";

    /// The first call also turns the music and the effects fully on or off, as stored.
    static vkrUiGlobalData* getInstance();

    /// A name with ".fnt" in it is a picture font.
    std::string fontName;
    float fontSize = 30;
    Color fontColor = Color::Black;
    /// The font size that a picture font has unscaled; 0 leaves it unscaled.
    float bitmapFontSize = 0;
    std::string soundExtension = ".wav";

private:
    vkrUiGlobalData();
};

/// A Label or a BitmapLabel, as the default font asks. Null when that picture font is missing.
Node* vkr_CreateLabel(std::string_view text);
