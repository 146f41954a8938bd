// The languages against English. The baker fills a key that a language lacks with the English text, so a gap shows
// only in the sources: these read assets/text as the baker does, and the name tables as the game does.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "app/MultiLanguageManager.h"
#include "io/Json.h"
#include "render/TextBlock.h"
#include "songs/GCCsvHelper.h"
#include "songs/SongManager.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

using Texts = std::map<std::string, std::string>;

// TONVALE_ASSET_SOURCES comes from the build. Below it lie one folder of texts for each language,
// in "text", and the list of languages in "files/data".
const fs::path kSources = TONVALE_ASSET_SOURCES;

// A text of blanks only gives "", which also keeps npos out of the substr below. The '\r' goes
// too, since getline leaves it on a line that ends in CRLF. With " a b\t" the first kept character
// is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters stay: "a b".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

/// As the baker reads a "key = text" line: double quotes keep outer spaces.
std::string unquoted(std::string_view written) {
    std::string text = trimmed(written);
    // The size check keeps a lone quote from counting as both the opening and the closing one,
    // where size() - 2 would wrap around. Quotes go after the trimming, so the spaces inside them
    // survive.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

// Merges the .txt files that lie directly in the language's folder into one map. A key written
// twice keeps the value read last, and the order of files in a directory is unspecified. A folder
// that cannot be opened gives an empty map instead of an exception, so callers must check for it
// themselves.
Texts readLanguage(const std::string& language) {
    Texts texts;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(kSources / "text" / language, missing)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            line = trimmed(line);
            if (line.empty() || line.front() == '#' || line.find('=') == line.npos) continue;
            // Only the first '=' divides the line, so a text may hold more of them: "a = b = c"
            // gives the key "a" and the text "b = c".
            const auto equals = line.find('=');
            texts[unquoted(line.substr(0, equals))] = unquoted(line.substr(equals + 1));
        }
    }
    return texts;
}

/// The placeholders that the game fills, in order, as Text::fill sees them: "%d" gives 'd', "%s" gives 's'.
std::string placeholdersOf(std::string_view text) {
    std::string found;
    for (std::size_t at = text.find('%'); at != text.npos && at + 1 < text.size(); at = text.find('%', at)) {
        if (text[at + 1] == 'd' || text[at + 1] == 's') found += text[at + 1];
        // Steps over both characters, so that the second '%' of "%%" cannot start a placeholder:
        // "%%d" gives nothing, while "%%%d" gives 'd'.
        at += 2;
    }
    return found;
}

/// What a translation gets wrong, a line each.
std::vector<std::string> faultsOf(const Texts& translation, const Texts& english) {
    // Faults come in key order, first those of the English keys and then the keys that English
    // lacks. The test below compares whole lists, so it relies on this order.
    std::vector<std::string> faults;
    for (const auto& [key, text] : english) {
        const auto found = translation.find(key);
        if (found == translation.end()) {
            faults.push_back("lacks '" + key + "'");
        } else if (found->second.empty() != text.empty()) {
            // Comes before the placeholder check, so that an emptied "Level %d" is reported once
            // and not twice.
            faults.push_back("'" + key + "' is empty");
        } else if (placeholdersOf(found->second) != placeholdersOf(text)) {
            faults.push_back("'" + key + "' has placeholders \"" + placeholdersOf(found->second) + "\", not \"" +
                             placeholdersOf(text) + "\"");
        }
    }
    for (const auto& [key, text] : translation) {
        if (!english.contains(key)) faults.push_back("'" + key + "' is not an English key");
    }
    return faults;
}

/// The "type" of every language that the player may choose.
std::vector<std::string> listedLanguages() {
    std::ifstream file(kSources / "files/data/language_support.json");
    const std::string list{std::istreambuf_iterator<char>(file), {}};
    std::vector<std::string> languages;
    for (const Json::Value& entry : Json::parse(list).items()) languages.push_back(entry["type"].asString());
    return languages;
}

}  // namespace

// Guards the checker itself, since one that finds nothing would let every translation pass. The
// second case breaks each key in its own way; "%s von %d" has the right placeholders, but in the
// wrong order. In the third, "%d %% %s" still reads as "ds", so only the two lacking keys are
// reported.
TEST(Translations, TheCheckFindsEachKindOfFault) {
    const Texts english = {{"a", "Level %d"}, {"b", "%d of %s, 100%%"}, {"c", "Play"}};
    const std::pair<Texts, std::vector<std::string>> cases[] = {
        {{{"a", "Stufe %d"}, {"b", "%d von %s, 100 %%"}, {"c", "Spielen"}}, {}},
        {{{"a", "Stufe"}, {"b", "%s von %d"}, {"c", ""}, {"d", "Extra"}},
         {"'a' has placeholders \"\", not \"d\"", "'b' has placeholders \"sd\", not \"ds\"", "'c' is empty",
          "'d' is not an English key"}},
        {{{"b", "%d %% %s"}}, {"lacks 'a'", "lacks 'c'"}},
    };
    for (const auto& [translation, faults] : cases) EXPECT_EQ(faultsOf(translation, english), faults);
}

TEST(Translations, EveryListedLanguageSaysAllThatEnglishSaysWithTheSamePlaceholders) {
    const std::vector<std::string> languages = listedLanguages();
    // A list that failed to load would leave the loop below with nothing to check, and the test
    // would pass. The same holds for the English texts.
    ASSERT_GE(languages.size(), 8u);
    const Texts english = readLanguage("english");
    ASSERT_GT(english.size(), 100u);
    for (const std::string& language : languages) {
        if (language == "english") continue;
        // readLanguage() gives an empty map for a missing folder, which would be reported as one
        // fault for each English key. This names the cause instead.
        ASSERT_TRUE(fs::is_directory(kSources / "text" / language)) << language << " has no texts";
        EXPECT_THAT(faultsOf(readLanguage(language), english), IsEmpty()) << language;
    }
}

TEST(Translations, EveryTextHasItsGlyphsInTheInstalledFonts) {
    // English is checked here as well, since the list holds it and its glyphs are needed as much
    // as the others.
    for (const std::string& language : listedLanguages()) {
        for (const auto& [key, text] : readLanguage(language)) {
            EXPECT_EQ(TextBlock(text, {}).getMissingGlyphCount(), 0) << language << ": " << key;
        }
    }
}

class ItemNames : public GameTest {
protected:
    /// The cells of the column headed by each listed language, by the row's id.
    static std::map<std::string, std::map<int, std::string>> readColumns(const std::string& table) {
        // Row 0 holds the headings and column 1 the ids. Each loop stops at the first empty cell,
        // along the headings or down column 0, so a gap there ends the table. A failed opening is
        // only an EXPECT, because ASSERT cannot be used in a function that returns a value.
        GCCsvHelper csv;
        EXPECT_TRUE(csv.openAndResolveFile(table));
        std::map<std::string, std::map<int, std::string>> columns;
        for (unsigned column = 0; *csv.getData(0, column); ++column) {
            for (unsigned row = 1; *csv.getData(row, 0); ++row) {
                columns[csv.getData(0, column)][std::atoi(csv.getData(row, 1))] = csv.getData(row, column);
            }
        }
        return columns;
    }

    /// Every row names its item in every language, and the game shows that name.
    void expectNamed(const std::string& table, std::string (SongManager::*name)(int) const) {
        // Compares the raw cell with what the game returns through the given SongManager getter,
        // once for each listed language. The getter takes no language, so the language must be
        // loaded before the names are asked for.
        const auto columns = readColumns(table);
        for (const std::string& language : listedLanguages()) {
            // columns.at() below would throw for a missing column; this stops with the table and
            // the language named.
            ASSERT_TRUE(columns.contains(language)) << table << " has no column " << language;
            MultiLanguageManager::getInstance()->loadLanguage(MultiLanguageManager::parse(language), false);
            for (const auto& [id, cell] : columns.at(language)) {
                EXPECT_NE(cell, "") << table << ": " << language << " of " << id;
                EXPECT_EQ((SongManager::getInstance()->*name)(id), cell) << table << ": " << language << " of " << id;
                EXPECT_EQ(TextBlock(cell, {}).getMissingGlyphCount(), 0) << cell;
            }
        }
        // The manager is a singleton that outlives this call, so the language is set back to
        // English for whatever runs next.
        MultiLanguageManager::getInstance()->loadLanguage(language::kEnglish, false);
    }
};

TEST_F(ItemNames, EveryGunAndSkinHasANameInEveryListedLanguage) {
    expectNamed("data/gun_name.csv", &SongManager::getGunNameListIdName);
    expectNamed("data/skin_name.csv", &SongManager::getSkinNameListIdName);
}
