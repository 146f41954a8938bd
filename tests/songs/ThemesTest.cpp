/*
 * Reads theme lists written as JSON and checks the resulting themes, the current theme and the
 * notice sent when it changes. The current type is stored apart from the list, so it can name a
 * theme that the list lacks; lookups then fall back to defaults. Stored choices and purchases are
 * set before the manager is first used in a test.
 */
#include "CatalogueTest.h"
#include "songs/ThemeManager.h"

namespace {

class Themes : public CatalogueTest {
protected:
    static ThemeManager& themes() { return *ThemeManager::getInstance(); }
    static const Color kWhite;
};

const Color Themes::kWhite{255, 255, 255};

// An entry needs a text as its type, so three of the eight are dropped and five remain. "Pink" is
// kept but matches no name, which makes it black.
TEST_F(Themes, TheListIsReadWithItsDefaultsAndMalformedEntriesAreSkipped) {
    package("data/theme_list.json", R"([
        {"type": "pink"}, 7, {"visible": true}, {"type": 4}, {"type": "Pink", "visible": true},
        {"type": "blue", "visible": true, "press_color": [10, 20], "score_color": [1, 2, 3, 4], "bg": [3, 5],
         "unlock": false, "currency": "coin", "goods_value": 300},
        {"type": "cyan", "unlock": false}, {"type": "green", "unlock": true}])");
    // A stored purchase outweighs the "unlock": false of the entry.
    player().setBoolForKey("theme_blue", true);
    player().setIntegerForKey("theme", kThemeBlue);

    // Stops the test on a wrong count, because the entries are indexed below.
    ASSERT_EQ(themes().getThemeCount(), 5);
    EXPECT_EQ(themes().getThemeVisibleCount(), 2);
    const ThemeModel& pink = *themes().getThemeList()[0];
    EXPECT_EQ(pink.getType(), kThemePink);
    EXPECT_FALSE(pink.getIsVisible());
    // A missing colour is white, and so is the blue theme's press colour, which has two parts
    // instead of three. A fourth part, as in score_color, is ignored.
    EXPECT_EQ(pink.getPressColor(), kWhite);
    EXPECT_EQ(pink.getStartReliveColor(), kWhite);
    EXPECT_EQ(pink.getBgCount(), 0);
    EXPECT_TRUE(pink.getUnlock());
    EXPECT_EQ(pink.getCurrency(), "");
    EXPECT_EQ(pink.getGoodsValue(), 0);
    EXPECT_EQ(themes().getThemeList()[1]->getType(), kThemeBlack);

    // Locked in the list, but bought.
    const ThemeModel& blue = *themes().getTheme(kThemeBlue);
    EXPECT_EQ(themes().getTheme(), &blue);
    EXPECT_TRUE(blue.getUnlock());
    EXPECT_EQ(blue.getPressColor(), kWhite);
    EXPECT_EQ(themes().getThemeScoreColor(), Color(1, 2, 3));
    EXPECT_EQ(blue.getCurrency(), "coin");
    EXPECT_EQ(blue.getGoodsValue(), 300);
    EXPECT_FALSE(themes().getTheme(kThemeCyan)->getUnlock());
    EXPECT_TRUE(themes().getTheme(kThemeGreen)->getUnlock());
    EXPECT_EQ(themes().getTheme(kThemeFade3), nullptr);

    // Positions outside the list are moved to its nearest end: 9 gives the last background, -1 the
    // first.
    const std::pair<int, int> backgrounds[] = {{0, 3}, {1, 5}, {9, 5}, {-1, 3}};
    for (const auto& [index, background] : backgrounds) EXPECT_EQ(themes().getThemeBgIndex(index), background);
}

TEST_F(Themes, AStoredThemeThatTheListLacksHasNoColoursOfItsOwn) {
    std::string list = "[";
    // With one more entry below this makes 21, which is more than the manager keeps.
    for (int i = 0; i < 20; ++i) list += R"({"type": "fade1", "bg": [2]},)";
    package("data/theme_list.json", list + R"({"type": "fade2"}])");
    player().setIntegerForKey("theme", kThemeLittleStarA);

    EXPECT_EQ(themes().getThemeCount(), ThemeManager::kMaxThemes);
    // There is no theme object to return, so callers need a null check, although the name still
    // comes from the stored type.
    EXPECT_EQ(themes().getTheme(), nullptr);
    EXPECT_STREQ(themes().getThemeStr(), "littlestara");
    EXPECT_EQ(themes().getThemePressColor(), kWhite);
    EXPECT_EQ(themes().getThemeBgIndex(0), 0);

    themes().setCurrentThemeType(kThemeFade1, false);
    EXPECT_EQ(themes().getThemeBgIndex(3), 2);
}

TEST_F(Themes, AChangeIsStoredAndAnnouncedOnce) {
    int changes = 0;
    runningScene()->observe("theme_change", [&] { ++changes; });
    EXPECT_EQ(themes().getThemeCount(), 0);  // the game has no theme list
    EXPECT_EQ(themes().getCurrentThemeType(), 0);

    // Black is already current, so this neither announces nor stores anything.
    themes().setCurrentThemeType(kThemeBlack, true);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(player().getIntegerForKey("theme", -1), -1);

    // The second argument decides about storing alone: this change is announced but not saved, and
    // the next one is both.
    themes().setCurrentThemeType(kThemeViolet, false);
    EXPECT_EQ(player().getIntegerForKey("theme", -1), -1);
    themes().setCurrentThemeType(kThemeFade0, true);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(player().getIntegerForKey("theme"), kThemeFade0);
    EXPECT_STREQ(themes().getThemeStr(), "fade0");

    // A value without a theme name of its own is shown as "black".
    themes().setCurrentThemeType(static_cast<THEME_TYPE>(40), false);
    EXPECT_STREQ(themes().getThemeStr(), "black");
}

// Case and trailing spaces count. An unknown or empty name gives black, so the result does not
// tell it from a real "black".
TEST_F(Themes, NamesMatchExactly) {
    const std::pair<std::string_view, THEME_TYPE> names[] = {
        {"black", kThemeBlack}, {"yellow", kThemeYellow}, {"littlestarb", kThemeLittleStarB},
        {"fade3", kThemeFade3}, {"Pink", kThemeBlack},    {"pink ", kThemeBlack},
        {"", kThemeBlack}};
    for (const auto& [name, type] : names) EXPECT_EQ(ThemeManager::parseThemeType(name), type) << name;
}

}  // namespace
