// The field themes of "data/theme_list.json" and the player's current one.
//  - The list is read once; entries that are no object, or have no "type" text, are skipped, and at most 15 are kept.
//  - A change of theme is stored under "theme" and posts "theme_change".
//  - Lookups of absent themes give null; the colours then fall back to white and the background to 0.
#pragma once

#include <string_view>
#include <vector>

#include "core/Ref.h"
#include "songs/ThemeModel.h"

class ThemeManager : public Ref {
public:
    static constexpr int kMaxThemes = 15;

    static ThemeManager* getInstance();

    int getThemeCount() const { return static_cast<int>(mThemes.size()); }
    int getThemeVisibleCount() const { return mVisibleCount; }
    const std::vector<RefPtr<ThemeModel>>& getThemeList() const { return mThemes; }

    int getCurrentThemeType() const { return mCurrentType; }
    /// Null when the list has no theme of the current type.
    ThemeModel* getTheme() const { return mCurrentTheme; }
    /// The first theme of that type, or null.
    ThemeModel* getTheme(THEME_TYPE type) const;
    void setCurrentThemeType(THEME_TYPE type, bool save);

    /// The name of the current type; "black" for an unknown one.
    const char* getThemeStr() const;
    Color getThemeScoreColor() const;
    Color getThemePressColor() const;
    /// The current theme's background at `index`; past the end, the last one; 0 without any.
    int getThemeBgIndex(int index) const;

    /// Case matters; an unknown name is kThemeBlack.
    static THEME_TYPE parseThemeType(std::string_view text);

private:
    ThemeManager() = default;

    void init();

    std::vector<RefPtr<ThemeModel>> mThemes;
    int mVisibleCount = 0;
    int mCurrentType = 0;
    RefPtr<ThemeModel> mCurrentTheme;
};
