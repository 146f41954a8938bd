/*
 * Builds the theme list from JSON on the first getInstance and answers questions about the current
 * theme. mCurrentType and mCurrentTheme change together, but the type may be one that the list
 * lacks; the pointer is then null and the getters fall back. The position of a name in kThemeNames
 * is its THEME_TYPE value, used in both directions by parseThemeType and getThemeStr, so the two
 * must keep the same order.
 */
#include "songs/ThemeManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/Actor.h"
#include "io/Files.h"
#include "io/Json.h"
#include "player/GameData.h"

namespace {

// clang-format off
constexpr std::array<const char*, kThemeTypeCount> kThemeNames = {
    "black", "pink", "yellow", "violet", "blue", "cyan", "green", "littlestara", "littlestarb",
    "fade0", "fade1", "fade2", "fade3",
};
// clang-format on

constexpr char kCurrentThemeKey[] = "theme";

/// White unless the value is an array of at least three numbers.
Color colorOf(const Json::Value& json) {
    // The size is checked first because the three reads below need elements 0 to 2; further
    // elements are ignored.
    if (!json.isArray() || json.size() < 3) return {};
    return {json.at(0).asInt(), json.at(1).asInt(), json.at(2).asInt()};
}

// An unknown type name becomes the black theme, yet the purchase key is built from the text as
// written, such as "theme_pink" for "pink".
RefPtr<ThemeModel> readTheme(const Json::Value& json) {
    const std::string typeText = json["type"].asString();
    auto theme = makeRef<ThemeModel>();
    theme->setType(ThemeManager::parseThemeType(typeText));
    theme->setIsVisible(json["visible"].asBool());
    theme->setPressColor(colorOf(json["press_color"]));
    theme->setScoreColor(colorOf(json["score_color"]));
    for (const Json::Value& background : json["bg"].items()) theme->backgrounds.push_back(background.asInt());
    // Set after the loop, because it copies the size that the list has by then.
    theme->setBgCount(static_cast<int>(theme->backgrounds.size()));
    theme->setStartReliveColor(colorOf(json["start_relive_color"]));
    // A theme without a lock is free; a locked one may have been bought.
    theme->setUnlock(!json.has("unlock") || json["unlock"].asBool() ||
                     GameData::getInstance()->getBoolForKey("theme_" + typeText));
    theme->setCurrency(json["currency"].asString());
    theme->setGoodsValue(json["goods_value"].asInt());
    return theme;
}

}  // namespace

ThemeManager* ThemeManager::getInstance() {
    static ThemeManager* instance = nullptr;
    if (!instance) {
        // Assigned before init runs, so a getInstance call made during init would find this object
        // instead of creating another.
        instance = new ThemeManager;
        instance->init();
    }
    return instance;
}

void ThemeManager::init() {
    for (const Json::Value& entry : Json::load("data/theme_list.json", Files::kTextLimit).items()) {
        // Counts the themes kept, so skipped entries do not use up the limit.
        if (getThemeCount() >= kMaxThemes) break;
        if (!entry.isObject() || !entry["type"].isString()) continue;
        const ThemeModel* theme = mThemes.emplace_back(readTheme(entry));
        if (theme->getIsVisible()) ++mVisibleCount;
    }
    mCurrentType = GameData::getInstance()->getIntegerForKey(kCurrentThemeKey);
    // The saved number is cast unchecked; one that matches no theme gives null here, which the
    // getters handle.
    mCurrentTheme = getTheme(static_cast<THEME_TYPE>(mCurrentType));
    // The theme in use counts as unlocked whatever the list says. This changes the model only and
    // writes no purchase key.
    if (mCurrentTheme) mCurrentTheme->setUnlock(true);
}

ThemeModel* ThemeManager::getTheme(THEME_TYPE type) const {
    const auto found = std::ranges::find(mThemes, type, [](const ThemeModel* theme) { return theme->getType(); });
    return found != mThemes.end() ? found->get() : nullptr;
}

void ThemeManager::setCurrentThemeType(THEME_TYPE type, bool save) {
    // Choosing the current type again neither stores nor posts anything.
    if (type == mCurrentType) return;
    mCurrentType = type;
    mCurrentTheme = getTheme(type);
    if (save) GameData::getInstance()->setIntegerForKey(kCurrentThemeKey, type);
    // Posted last, so that a receiver asking for the theme already gets the new one.
    postNotification("theme_change");
}

const char* ThemeManager::getThemeStr() const {
    // The number may come from saved data, so it is checked before it is used as an index.
    return mCurrentType > 0 && mCurrentType < kThemeTypeCount ? kThemeNames[mCurrentType] : kThemeNames[0];
}

Color ThemeManager::getThemeScoreColor() const {
    return mCurrentTheme ? mCurrentTheme->getScoreColor() : Color{};
}

Color ThemeManager::getThemePressColor() const {
    return mCurrentTheme ? mCurrentTheme->getPressColor() : Color{};
}

int ThemeManager::getThemeBgIndex(int index) const {
    if (!mCurrentTheme) return 0;
    const std::vector<int>& backgrounds = mCurrentTheme->backgrounds;
    // BgCount has a public setter and may differ from the list's size; the smaller of the two
    // keeps the index inside the vector.
    const int count = std::min(mCurrentTheme->getBgCount(), static_cast<int>(backgrounds.size()));
    // With three backgrounds, index 7 gives the third and -1 the first.
    return count < 1 ? 0 : backgrounds[std::clamp(index, 0, count - 1)];
}

THEME_TYPE ThemeManager::parseThemeType(std::string_view text) {
    // The match's position is the type: "yellow" is found at 2, which is kThemeYellow.
    const auto found = std::ranges::find(kThemeNames, text);
    return found != kThemeNames.end() ? static_cast<THEME_TYPE>(found - kThemeNames.begin()) : kThemeBlack;
}
