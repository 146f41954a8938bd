#include <set>

#include "CatalogueTest.h"
#include "io/Json.h"
#include "songs/NoteNames.h"
#include "songs/SongConverter.h"

namespace {

class Converter : public CatalogueTest {
protected:
    static SongConverter& converter() { return *SongConverter::getInstance(); }
    static std::string writable(const std::string& path) { return Files::getWritablePath() + path; }
};

TEST_F(Converter, NotesTakeTheirPairedNamesAndDoubledDurations) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"A-3[L]", "A-2[K]"},      // the first names of both lists
        {"d[L]", "#c[K]"},         // a plain key of the octave without a digit, in semitone order
        {"f[O]", "a[N]"},          // "f" is listed twice, and the later place wins
        {"#c1[IJ]", "g1[HI]"},     //
        {"c5[G]", "c5[G]"},        // G is worth the most already
        {"T", "O[J]"},             // the rests
        {"U,V", "O[K],O[L]"},      //
        {"c.e[L]", "c&d[K]"},      // every joining mark makes a chord
        {"c~e@g[L]", "c&d&e[K]"},  //
        {"(c&e)[L]", "(c&d)[K]"},  //
        {"#e[L] x1", "#e[K] x1"},  // names outside the list pass, also at the end
        {"", ""},                  //
    };
    for (const auto& [authoring, expected] : cases)
        EXPECT_EQ(converter().convertNote(authoring), expected) << authoring;

    // Every authoring name has a partner, and only "f" lost its own.
    std::set<std::string> partners;
    for (std::string_view name : SongConverter::authoringNoteNames) partners.insert(converter().convertNote(name));
    EXPECT_EQ(partners.size(), noteNames.size() - 1);
}

TEST_F(Converter, AConvertedFileLoadsAsAChart) {
    packageSongs({song(2000)});
    download("authoring.json", R"({"baseBpm": 90, "musics": [
        {"baseBeats": 0.5, "scores": ["c[L],d[L];e[K]", "g[K];U"]},
        {"bpm": 120, "baseBeats": 0.5, "scores": ["g[M];a[M];b[M]", "V;T", "ignored"]}]})");
    ASSERT_TRUE(converter().convert(writable("authoring.json"), writable("song/2000_all")));

    const Json::Value written = Json::load(writable("song/2000_all"), Files::kTextLimit);
    EXPECT_EQ(written["id"].asInt(-1), 0);
    EXPECT_EQ(written["name"].asString("-"), "");
    EXPECT_EQ(written["author"].asString("-"), "");
    EXPECT_FLOAT_EQ(written["chapters"].at(0)["bpm"].asFloat(), 90);
    EXPECT_FLOAT_EQ(written["chapters"].at(1)["bpm"].asFloat(), 120);
    EXPECT_FLOAT_EQ(written["chapters"].at(1)["baseBeats"].asFloat(), 32);
    // The second music has three main periods but two second ones.
    EXPECT_EQ(written["chapters"].at(1)["periods"].size(), 2u);

    songs().loadSong(2000);
    ASSERT_TRUE(songs().getSong()->getIsSongLoaded());
    SongManager::Rows<SongNoteModel> accompaniment;
    std::vector<std::string> played;
    while (const SongNoteModel* note = songs().next(accompaniment)) {
        played.push_back(note->getNoteStr());
        for (const SongNoteModel* second : accompaniment) {
            played.push_back("+" + (second->getNoteStr().empty() ? "rest" : second->getNoteStr()));
        }
    }
    EXPECT_EQ(played, (std::vector<std::string>{"c[K]", "+e[J]", "#c[K]", "+rest", "d[J]", "+mute[K]", "e[L]",
                                                "+mute[L]", "f[L]", "+mute[J]"}));
}

TEST_F(Converter, OnlyASuccessfulConversionReplacesTheChart) {
    const std::string output = writable("song/2000_all");
    const std::string inputs[] = {"", "[]", "{\"musics\":", "musics", std::string(1000, '{')};
    download("song/2000_all", "old");
    for (const std::string& input : inputs) {
        download("authoring.json", input);
        EXPECT_FALSE(converter().convert(writable("authoring.json"), output)) << input.substr(0, 40);
    }
    EXPECT_FALSE(converter().convert(writable("missing.json"), output));
    download("authoring.json", "{}");
    EXPECT_FALSE(converter().convert(writable("authoring.json"), "song/2000_all"));  // the package is read-only
    EXPECT_EQ(Files::read(output, Files::kTextLimit), "old");

    // A music without texts gives a chapter without periods worth keeping.
    download("authoring.json", R"({"musics": [{"bpm": 100}, 7]})");
    EXPECT_TRUE(converter().convert(writable("authoring.json"), output));
    const Json::Value written = Json::load(output, Files::kTextLimit);
    EXPECT_EQ(written["chapters"].size(), 2u);
    EXPECT_EQ(written["chapters"].at(0)["periods"].size(), 0u);
    EXPECT_FALSE(SongConverter::saveToFile(nullptr, output));
}

}  // namespace
