// A row of the language choice. A tap switches the whole game to its language; the current one is lit and ticked.
#pragma once

#include "scene/Sprite.h"

class Label;

class LanguageListItem : public Sprite {
public:
    static LanguageListItem* create(int languageType, std::string_view displayName) {
        return make<LanguageListItem>(languageType, displayName);
    }
    LanguageListItem(int languageType, std::string_view displayName);

    /// Makes it the row of another language.
    void updateView(int languageType, std::string_view displayName);
    READONLY(int, LanguageType);

private:
    bool isCurrent() const;
    void onLanguageNotified();
    void onTap();

    Label* mNameLabel;
    Sprite* mMark;
};
