/*
 * Holds the names of one song by language code and picks the one for the current language. parse()
 * fills in what the JSON object has and leaves the rest empty, which getName() takes as a sign to
 * use English.
 */
#include "app/MultiLanguageName.h"

#include <rapidjson/document.h>

#include "app/MultiLanguageManager.h"

namespace {

constexpr std::pair<const char*, language::Code> kMembers[] = {
    {"nameEN", language::kEnglish},    {"nameCN", language::kChinese},    {"nameTW", language::kChineseTraditional},
    {"nameFR", language::kFrench},     {"nameIT", language::kItalian},    {"nameDE", language::kGerman},
    {"nameES", language::kSpanish},    {"nameNL", language::kDutch},      {"nameRU", language::kRussian},
    {"nameKR", language::kKorean},     {"nameJP", language::kJapanese},   {"nameHU", language::kHungarian},
    {"namePT", language::kPortuguese}, {"nameAR", language::kArabic},     {"nameNO", language::kNorwegian},
    {"namePL", language::kPolish},     {"nameVN", language::kVietnamese}, {"nameTH", language::kThai},
};

}  // namespace

RefPtr<MultiLanguageName> MultiLanguageName::parse(const rapidjson::Value& object) {
    auto names = makeRef<MultiLanguageName>();
    // Anything but an object gives a set of empty names rather than null.
    if (!object.IsObject()) return names;
    for (const auto& [member, code] : kMembers) {
        const auto found = object.FindMember(member);
        // The type is checked because GetString() may only be called on a string; a null or a
        // number leaves the name empty.
        if (found != object.MemberEnd() && found->value.IsString()) names->mNames[code] = found->value.GetString();
    }
    return names;
}

const std::string& MultiLanguageName::getName() const {
    const int code = MultiLanguageManager::getInstance()->getCurLanguageType();
    // The range comes first: the current code can be any int, and mNames must not be indexed
    // outside its bounds.
    const bool hasOwnName = code >= 0 && code < language::kCount && !mNames[code].empty();
    return mNames[hasOwnName ? code : language::kEnglish];
}

void MultiLanguageName::setDefaultName(const std::string& name) {
    for (const auto& member : kMembers) mNames[member.second] = name;
    // Indonesian is not in kMembers and is set on its own. Languages without a setter, such as
    // Turkish, stay empty and show the English name.
    setNameID(name);
}
