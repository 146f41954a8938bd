/*
 * Keeps the list of offered languages and the current code, and loads the sheet and the strings
 * that belong to it. init() reads the list first, because loadLanguage() checks the code against
 * it to choose the folder. changeLanguage() goes through the same load and adds the saving and the
 * notice. Codes serve as indexes into kLanguages and mBoundFonts, so isKnown() guards those
 * lookups.
 */
#include "app/MultiLanguageManager.h"

#include <algorithm>

#include "app/Names.h"
#include "app/StringTable.h"
#include "core/Actor.h"
#include "io/Files.h"
#include "io/Json.h"
#include "io/Locale.h"
#include "io/Store.h"
#include "render/SpriteFrame.h"

namespace {

constexpr char kSavedLanguageKey[] = "game_lang";
constexpr char kDefaultFont[] = "fonts/bahnschrift.ttf";

struct LanguageInfo {
    std::string_view folder;
    std::string_view deviceLanguage;
    // False keeps parse() from accepting the folder name for this row. ofDevice() does not look at
    // it and may still choose the code.
    bool mayBeListed = true;
};

/// By code.
constexpr LanguageInfo kLanguages[language::kCount] = {
    {"english", "en"},
    {"chinese", "zh"},
    {"french", "fr"},
    {"italian", "it"},
    {"german", "de"},
    {"spanish", "es"},
    {"dutch", "nl", false},
    {"russian", "ru"},
    {"korean", "ko"},
    {"japanese", "ja"},
    {"hungarian", "hu", false},
    {"portuguese", "pt"},
    {"arabic", "ar"},
    {"norwegian", "nb", false},
    {"polish", "pl"},
    {"turkish", "tr"},
    {"english", "uk", false},
    {"english", "ro", false},
    {"english", "bg", false},
    {"english", "be", false},
    {"vietnamese", "vi"},
    {"chinese_tradition", ""},
    {"thai", "th"},
    {"indonesia", "id"},
};

bool isKnown(int code) {
    return code >= 0 && code < language::kCount;
}

template <class Predicate>
language::Code findOrEnglish(Predicate matches) {
    const auto found = std::ranges::find_if(kLanguages, matches);
    // The position of a row is its code: "de" is found at index 4, which is kGerman. The rows
    // therefore have to keep the order of the enum.
    return found == std::end(kLanguages) ? language::kEnglish : static_cast<language::Code>(found - kLanguages);
}

}  // namespace

language::Code language::ofDevice() {
    const std::string& spoken = Locale::getLanguage();
    // A device that reports an empty language matches no row and gets English.
    return findOrEnglish([&](const LanguageInfo& info) { return !spoken.empty() && info.deviceLanguage == spoken; });
}

MultiLanguageManager* MultiLanguageManager::getInstance() {
    static auto* instance = new MultiLanguageManager;
    return instance;
}

void MultiLanguageManager::init(const std::string& path) {
    readLanguageList(path);
    // Nothing is saved here, so until a code has been saved each start follows the device's
    // language anew.
    loadLanguage(Store::getInt(kSavedLanguageKey, language::ofDevice()), false);
}

void MultiLanguageManager::readLanguageList(const std::string& path) {
    mSupported.clear();
    for (const Json::Value& entry : Json::load(path, Files::kTextLimit).items()) {
        // Caps the list at the number of codes. Entries without a text for both members are
        // skipped and do not count.
        if (getSupportLanguageCount() == language::kCount) break;
        if (!entry["type"].isString() || !entry["name"].isString()) continue;
        mSupported.push_back({parse(entry["type"].asString()), entry["name"].asString()});
    }
}

void MultiLanguageManager::loadLanguage(int code, bool save) {
    // The code stays as asked and only the folder below falls back to English, so the font and the
    // song names still go by this code.
    mCurLanguageType = code;
    if (save) Store::setInt(kSavedLanguageKey, code);

    const std::string folder = "language/" + toString(isLanguageSupport(code) ? code : language::kEnglish);
    replaceSheet(folder + "/multilanguage.plist");

    CStrinCfg* table = CStrinCfg::getInstance();
    // The file is set before loadString(), which takes no path itself.
    CStrinCfg::setStringFile(folder + "/strMap.xml");
    table->loadString();
}

void MultiLanguageManager::replaceSheet(const std::string& sheet) {
    if (!mLoadedSheet.empty()) SpriteFrameCache::removeSheet(mLoadedSheet);
    // The old sheet is dropped even if the new one does not exist; an empty name then records that
    // there is nothing to remove next time.
    mLoadedSheet = Files::exists(sheet) ? sheet : "";
    if (!mLoadedSheet.empty()) SpriteFrameCache::addSheet(mLoadedSheet);
}

void MultiLanguageManager::changeLanguage(int code) {
    loadLanguage(code, true);
    // Posted after the load, because the observers read the new strings and frames.
    postNotification(notice::kNotifyLanguage);
}

int MultiLanguageManager::parse(std::string_view name) {
    return findOrEnglish([&](const LanguageInfo& info) { return info.mayBeListed && info.folder == name; });
}

std::string MultiLanguageManager::toString(int code) {
    return std::string(kLanguages[isKnown(code) ? code : language::kEnglish].folder);
}

bool MultiLanguageManager::isLanguageSupport(int code) const {
    return std::ranges::any_of(mSupported,
                               [&](const LanguageEntry& entry) { return entry.valid && entry.code == code; });
}

std::string MultiLanguageManager::getLanguageFont(int code) const {
    // A font bound as an empty path counts as not bound.
    return isKnown(code) && !mBoundFonts[code].empty() ? mBoundFonts[code] : kDefaultFont;
}

void MultiLanguageManager::bindLanguageFont(int code, std::string fontPath) {
    if (isKnown(code)) mBoundFonts[code] = std::move(fontPath);
}
