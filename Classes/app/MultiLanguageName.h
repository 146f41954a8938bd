#pragma once

#include <array>
#include <string>

#include <rapidjson/fwd.h>

#include "app/Language.h"
#include "core/Ref.h"

/// A song's name in each language that has song names of its own; the others use the English one.
class MultiLanguageName : public Ref {
public:
    /// From the members "nameEN", "nameCN" and so on.
    static RefPtr<MultiLanguageName> parse(const rapidjson::Value& object);

    /// In the current language; the English name where that one is empty.
    const std::string& getName() const;
    void setDefaultName(const std::string& name);

#define LANGUAGE_NAME(Suffix, code)                 \
    const std::string& getName##Suffix() const {    \
        return mNames[language::code];              \
    }                                               \
    void setName##Suffix(const std::string& name) { \
        mNames[language::code] = name;              \
    }

    // clang-format off
    LANGUAGE_NAME(EN, kEnglish)    LANGUAGE_NAME(CN, kChinese)    LANGUAGE_NAME(TW, kChineseTraditional)
    LANGUAGE_NAME(FR, kFrench)     LANGUAGE_NAME(IT, kItalian)    LANGUAGE_NAME(DE, kGerman)
    LANGUAGE_NAME(ES, kSpanish)    LANGUAGE_NAME(NL, kDutch)      LANGUAGE_NAME(RU, kRussian)
    LANGUAGE_NAME(KR, kKorean)     LANGUAGE_NAME(JP, kJapanese)   LANGUAGE_NAME(HU, kHungarian)
    LANGUAGE_NAME(PT, kPortuguese) LANGUAGE_NAME(AR, kArabic)     LANGUAGE_NAME(NO, kNorwegian)
    LANGUAGE_NAME(PL, kPolish)     LANGUAGE_NAME(VN, kVietnamese) LANGUAGE_NAME(TH, kThai)
    LANGUAGE_NAME(ID, kIndonesian)
    // clang-format on
#undef LANGUAGE_NAME

                            private : std::array<std::string, language::kCount> mNames;
};
