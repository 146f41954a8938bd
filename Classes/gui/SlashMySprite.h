#pragma once

#include "gui/MySprite.h"

/// A plain sprite that holds a button, over which a shine runs from the top left to the bottom right.
class SlashMySprite : public Sprite {
public:
    /// Null when the button's frame is missing.
    static SlashMySprite* createWithSpriteFrameName(const std::string& name, const std::string& slashFrameName,
                                                    ClickCallback callback);

    PROPERTY(std::string, SlashFrameName);

private:
    bool initWithSpriteFrameName(const std::string& name, ClickCallback callback);
};
