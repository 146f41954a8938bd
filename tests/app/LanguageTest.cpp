/*
 * Tests texts, fonts, labels and sprites against a small package written to a temporary folder.
 * The fixture points the file roots there, and most tests then call init() with a list file and
 * read results through the manager or through getLocalString(). The manager is one shared
 * instance, so a test has to set the language it depends on rather than expect a fresh start.
 */
#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "Process.h"
#include "app/MultiLangSprite.h"
#include "app/MultiLanguageManager.h"
#include "app/MultiLanguageName.h"
#include "core/Log.h"
#include "gui/Kit.h"
#include "io/Files.h"
#include "io/Locale.h"
#include "io/Store.h"

namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A package of three small languages.
class Languages : public testing::Test {
protected:
    Languages() {
        Files::setRoots(package.path(), package.path());
        write("list.json", R"([{"type":"english","name":"English"},{"type":"german","name":"Deutsch"}])");
        writeTable("chinese", R"(<item key="play" value="玩"/><item key="old" value="旧"/>)");
        writeTable("english", R"(<item key="play" value="Play"/>)");
        writeTable("german", R"(<item key="play" value="Spielen, und zwar sofort"/>)");
    }
    // Runs before the members are destroyed, so pooled labels and sprites go while the package
    // folder still exists.
    ~Languages() override { Ref::drainPool(); }

    void write(const std::string& path, std::string_view content) { Files::write(package.path() + path, content); }
    void writeTable(const std::string& name, const std::string& items) {
        write("language/" + name + "/strMap.xml", "<string>" + items + "</string>");
    }

    // Initialized before the constructor's body moves the roots, so it keeps the path of the real
    // assets.
    const std::string bakedAssets = Files::getAssetPath();
    TemporaryFolder package;
    MultiLanguageManager& manager = *MultiLanguageManager::getInstance();
};

}  // namespace

TEST_F(Languages, TablesMergeAndSkipWhatIsMalformed) {
    // The element before the first <item> is skipped, while <other> after it is read. Items
    // without a key or a value are passed over, and of the two complete "play" items the later one
    // wins.
    writeTable("english", R"(<early key="a" value="skipped"/><item key="play" value="first"/><item value="no key"/>
        <item key="no_value"/><other key="amp" value="R &amp; B"/><item key="blank" value=""/>
        <item key="play" value="Play"/>)");
    manager.init("list.json");
    // Empty, cut off, wrong root, no items: each load must leave the texts already present
    // untouched.
    for (const char* broken : {"", "<string><item key=", "<table><item key='play' value='x'/></table>", "<string/>"}) {
        write("language/german/strMap.xml", broken);
        manager.loadLanguage(language::kGerman, false);
    }

    // "old" exists just in the Chinese table, so it shows that tables are merged. A missing key
    // gives the key itself, whereas a blank value stays blank.
    const std::pair<const char*, const char*> expected[] = {
        {"play", "Play"}, {"old", "旧"}, {"amp", "R & B"}, {"blank", ""}, {"a", "a"}, {"no_value", "no_value"},
    };
    for (const auto& [key, text] : expected) EXPECT_EQ(getLocalString(key), text);
}

TEST_F(Languages, AMissingKeyIsReportedButAFinishedTextIsNot) {
    // None of these is reported as a missing key, although no table contains them.
    for (const char* text : {"", "12", "X 100", "解锁"}) EXPECT_EQ(addLabel(nullptr, text, 20, {})->getString(), text);
    EXPECT_THAT(Log::takeBadAssets(), IsEmpty());
    addLabel(nullptr, "no_such_key", 20, {});
    getLocalString("Best Score :");
    EXPECT_THAT(Log::takeBadAssets(),
                UnorderedElementsAre("no_such_key: missing string key", "Best Score :: missing string key"));
}

TEST_F(Languages, TheSavedChoiceWinsOverTheDevice) {
    // Region and encoding do not hinder the match with German.
    Locale::setLanguage("de_AT.UTF-8");
    manager.init("list.json");
    EXPECT_EQ(manager.getCurLanguageType(), language::kGerman);
    // A language taken from the device is not saved, so it can still follow the device next time.
    EXPECT_FALSE(Store::has("game_lang"));

    manager.changeLanguage(language::kEnglish);
    // The device still says German, so English after this second init() must come from the saved
    // choice.
    manager.init("list.json");
    EXPECT_EQ(getLocalString("play"), "Play");
}

TEST_F(Languages, ACodeThatIsNotOfferedStaysCurrentWithEnglishTexts) {
    // Code 6 has a folder name of its own but is not in the list; the other codes fall back to
    // "english". In each case the code itself is kept.
    const std::pair<int, const char*> cases[] = {{6, "dutch"}, {16, "english"}, {24, "english"}, {-1, "english"}};
    for (const auto& [code, folder] : cases) {
        // Loads German texts first, so that "Play" below proves that init() replaced them.
        manager.loadLanguage(language::kGerman, false);
        Store::setInt("game_lang", code);
        manager.init("list.json");
        EXPECT_EQ(manager.getCurLanguageType(), code);
        EXPECT_EQ(manager.getCurLanguageString(), folder);
        EXPECT_EQ(manager.getLanguageFont(), "fonts/bahnschrift.ttf");
        EXPECT_EQ(getLocalString("play"), "Play");
    }
}

TEST_F(Languages, TheListSkipsBadEntriesAndIsBounded) {
    // Not an object, no name, a type that is not a string, and a language that is not offered:
    // none of these may stop the entries that follow.
    std::string list = R"([7, {"type":"thai"}, {"type":3,"name":"x"}, {"type":"dutch","name":"Nederlands"})";
    for (int i = 0; i < 30; ++i) list += R"(,{"type":"thai","name":"Thai"})";
    write("long.json", list + "]");
    manager.init("long.json");
    // 30 more entries follow, yet the count stops at 24.
    ASSERT_EQ(manager.getSupportLanguageCount(), 24);
    // English stands first although the file never names it.
    EXPECT_EQ(manager.getDisplayNameList()[0].code, language::kEnglish);
    EXPECT_EQ(manager.getDisplayNameList()[1].code, language::kThai);

    write("broken.json", "[{");
    manager.init("broken.json");
    // A list that cannot be parsed empties the previous one instead of keeping it.
    EXPECT_EQ(manager.getSupportLanguageCount(), 0);
}

TEST_F(Languages, OnlyKeyedLabelsFollowAChangeAndTheyKeepToTheirWidth) {
    manager.init("list.json");
    auto* label = addLabel(nullptr, "play", 30, {}, {.maxWidth = 200});
    // addText() shows its argument literally, so it remains "play" through every change.
    auto* text = addText(nullptr, "play", 30, {});

    manager.loadLanguage(language::kGerman, false);
    // loadLanguage() swaps the texts but does not refresh existing labels; changeLanguage() does
    // both.
    EXPECT_EQ(label->getString(), "Play");
    manager.changeLanguage(language::kGerman);
    EXPECT_EQ(label->getString(), "Spielen, und zwar sofort");
    // The German text is much longer than "Play", so this shows that the width limit outlives a
    // change of text.
    EXPECT_LE(label->getWidth(), 200);
    EXPECT_EQ(text->getString(), "play");
    // German has no "old", so the label shows the text from the Chinese table.
    label->updateView("old");
    EXPECT_EQ(label->getString(), "旧");
}

TEST_F(Languages, SpritesFollowTheirLanguagesFileOrSheet) {
    const std::string picture = Files::read(bakedAssets + "mask9.png", Files::kPictureLimit).value();
    // Both languages get the same picture, and only the frame widths differ, so a width of 10 or
    // 20 tells which sheet is in use.
    for (const auto& [name, width] : {std::pair<std::string, int>("english", 10), {"german", 20}}) {
        write("language/" + name + "/multilanguage.png", picture);
        write("language/" + name + "/multilanguage.plist",
              fmt::format("<plist><dict><key>flag</key><string>0 0 {} 8</string></dict></plist>", width));
    }
    manager.init("list.json");
    // The language's folder name takes the place of %s, again at every change.
    auto* fromFile = MultiLangSprite::createWithFileNameFormat("language/%s/multilanguage.png");
    auto* fromSheet = MultiLangSprite::createWithSpriteFrameName("flag");
    EXPECT_EQ(MultiLangSprite::createWithSpriteFrameName("other"), nullptr);
    EXPECT_EQ(fromSheet->getWidth(), 10);

    manager.changeLanguage(language::kGerman);
    EXPECT_EQ(fromFile->getPicturePath(), "language/german/multilanguage.png");
    EXPECT_EQ(fromSheet->getWidth(), 20);
}

TEST_F(Languages, ASongNameFallsBackToEnglish) {
    rapidjson::Document members;
    // The empty nameDE and the numeric nameFR are unusable, so they count as absent.
    members.Parse(R"({"nameEN":"Spring","nameTW":"春天","nameDE":"","nameFR":5})");
    const auto name = MultiLanguageName::parse(members);
    for (const auto& [code, text] :
         {std::pair(21, "春天"), {4, "Spring"}, {2, "Spring"}, {15, "Spring"}, {99, "Spring"}}) {
        // The names are parsed once, before the loop; getName() picks by the current code at each
        // call. Code 21 finds nameTW, all others here get nameEN.
        manager.setCurLanguageType(code);
        EXPECT_EQ(name->getName(), text) << code;
    }
}
