#pragma once

#include "scene/Sprite.h"

/// A picture that changes with the language. Where the new language has none, it keeps the one it shows.
class MultiLangSprite : public Sprite {
public:
    // Both give null when there is no such picture.
    /// The "%s" of `format` stands for the language's folder name.
    static MultiLangSprite* createWithFileNameFormat(const std::string& format);
    /// A frame of the language's sheet.
    static MultiLangSprite* createWithSpriteFrameName(const std::string& frameName);
    MultiLangSprite();

    PROPERTY(bool, IsUsingSpriteCache, false);
    PROPERTY(std::string, FileNameFormat);
    PROPERTY(std::string, SpriteFrameName);

private:
    bool showCurrentLanguage();
};
