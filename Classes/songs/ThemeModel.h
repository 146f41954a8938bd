#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Property.h"
#include "core/Ref.h"

/// The kinds of field theme, by the names that the theme list uses.
enum THEME_TYPE : int {
    kThemeBlack,
    kThemePink,
    kThemeYellow,
    kThemeViolet,
    kThemeBlue,
    kThemeCyan,
    kThemeGreen,
    kThemeLittleStarA,
    kThemeLittleStarB,
    kThemeFade0,
    kThemeFade1,
    kThemeFade2,
    kThemeFade3,
    kThemeTypeCount,
};

/// One theme of the theme list: its backgrounds, colours and price.
class ThemeModel : public Ref {
public:
    PROPERTY(THEME_TYPE, Type, kThemeBlack);
    /// The number of background indices.
    PROPERTY(int, BgCount);
    PROPERTY(Color, PressColor);
    PROPERTY(Color, ScoreColor);
    PROPERTY(Color, StartReliveColor);
    PROPERTY(bool, IsVisible);
    PROPERTY(bool, Unlock);
    PROPERTY(std::string, Currency);
    /// The price.
    PROPERTY(int, GoodsValue);

    std::vector<int> backgrounds;
};
