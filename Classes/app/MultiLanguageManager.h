// Which languages the game offers and which one is current. The current code may be one that is not offered; the texts
// are the English ones then.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/Language.h"
#include "core/Property.h"
#include "core/Ref.h"

struct LanguageEntry {
    int code = language::kEnglish;
    std::string displayName;
    bool valid = true;
};

class MultiLanguageManager : public Ref {
public:
    static constexpr char kLanguageListFile[] = "data/language_support.json";

    static MultiLanguageManager* getInstance();

    /// Reads the language list, then loads the saved language or else the device's.
    void init(const std::string& path);
    void loadLanguage(int code, bool save);
    /// Loads, saves and posts "notify_language".
    void changeLanguage(int code);

    /// The code of a name in the language list; English for a name that the list may not hold.
    static int parse(std::string_view name);
    /// The language's folder under "language/".
    static std::string toString(int code);
    std::string getCurLanguageString() const { return toString(mCurLanguageType); }
    PROPERTY(int, CurLanguageType, language::kEnglish);

    const std::vector<LanguageEntry>& getDisplayNameList() const { return mSupported; }
    int getSupportLanguageCount() const { return static_cast<int>(mSupported.size()); }
    bool isLanguageSupport(int code) const;

    std::string getLanguageFont() const { return getLanguageFont(mCurLanguageType); }
    std::string getLanguageFont(int code) const;
    void bindLanguageFont(int code, std::string fontPath);

    std::string getFileWithLanguage() const { return "data/song_list_hegui.csv"; }

private:
    void readLanguageList(const std::string& path);
    void replaceSheet(const std::string& sheet);

    std::vector<LanguageEntry> mSupported;
    std::array<std::string, language::kCount> mBoundFonts;
    std::string mLoadedSheet;
};
