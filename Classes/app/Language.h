#pragma once

/// The language codes; they are stored under "game_lang".
namespace language {

enum Code : int {
    kEnglish,
    kChinese,
    kFrench,
    kItalian,
    kGerman,
    kSpanish,
    kDutch,
    kRussian,
    kKorean,
    kJapanese,
    kHungarian,
    kPortuguese,
    kArabic,
    kNorwegian,
    kPolish,
    kTurkish,
    kUkrainian,
    kRomanian,
    kBulgarian,
    kBelarusian,
    kVietnamese,
    kChineseTraditional,
    kThai,
    kIndonesian,
    kCount
};

/// English when the device speaks none of them.
Code ofDevice();

}  // namespace language
