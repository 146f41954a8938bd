// The display names of guns and skins; screens ask SongManager for the one in the current language.
#pragma once

#include <string>

#include "songs/BaseDataModel.h"

/// A row of "data/gun_name.csv".
class GunNameModel : public BaseDataModel {
public:
    // The index and the id are separate values that both start at 1, so one cannot stand in for
    // the other.
    PROPERTY(int, GunNameIndex, 1);
    PROPERTY(int, GunNameId, 1);
    // Tied to no language, and stored apart from the fifteen names below.
    PROPERTY(std::string, GunName);
    // A name that is not filled in stays an empty text; the model does not fall back to English or
    // to GunName.
    PROPERTY(std::string, GunNameArabic);
    PROPERTY(std::string, GunNameChinese);
    PROPERTY(std::string, GunNameEnglish);
    PROPERTY(std::string, GunNameFrench);
    PROPERTY(std::string, GunNameGerman);
    PROPERTY(std::string, GunNameIndonesia);
    PROPERTY(std::string, GunNameItalian);
    PROPERTY(std::string, GunNameJapanese);
    PROPERTY(std::string, GunNameKorean);
    PROPERTY(std::string, GunNamePolish);
    PROPERTY(std::string, GunNamePortuguese);
    PROPERTY(std::string, GunNameRussian);
    PROPERTY(std::string, GunNameSpanish);
    PROPERTY(std::string, GunNameTurkish);
    PROPERTY(std::string, GunNameVietnamese);
};

/// A row of "data/skin_name.csv".
class SkinNameModel : public BaseDataModel {
public:
    // Same layout as the gun's names, with its own set of properties.
    PROPERTY(int, SkinNameIndex, 1);
    PROPERTY(int, SkinNameId, 1);
    PROPERTY(std::string, SkinName);
    // The languages match the gun's one for one, so a new language needs a property in both
    // classes and a column in both tables.
    PROPERTY(std::string, SkinNameArabic);
    PROPERTY(std::string, SkinNameChinese);
    PROPERTY(std::string, SkinNameEnglish);
    PROPERTY(std::string, SkinNameFrench);
    PROPERTY(std::string, SkinNameGerman);
    PROPERTY(std::string, SkinNameIndonesia);
    PROPERTY(std::string, SkinNameItalian);
    PROPERTY(std::string, SkinNameJapanese);
    PROPERTY(std::string, SkinNameKorean);
    PROPERTY(std::string, SkinNamePolish);
    PROPERTY(std::string, SkinNamePortuguese);
    PROPERTY(std::string, SkinNameRussian);
    PROPERTY(std::string, SkinNameSpanish);
    PROPERTY(std::string, SkinNameTurkish);
    PROPERTY(std::string, SkinNameVietnamese);
};
