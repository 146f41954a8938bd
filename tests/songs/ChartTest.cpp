/*
 * Loads small charts through SongManager and checks the notes that come out, their timing and what
 * happens to broken input. load() writes the JSON, resets the manager and loads the song;
 * nextTile() then steps through the main notes, and next() also collects the accompaniment that
 * belongs to each. Both give null after the last tile, and reset() starts the song again. Later
 * tests cover downloaded copies, encoded charts and the way back to JSON.
 */
#include "CatalogueTest.h"
#include "app/SavedValue.h"
#include "player/GameInitManager.h"

namespace {

class Chart : public CatalogueTest {
protected:
    // The list is written in the constructor, before any test asks for the manager. Song 2002 has
    // a tempo of 0 for the test of divisions.
    Chart() { packageSongs({song(2000), song(2001), song(2002, {{kBpm, "0"}})}); }

    static void load(std::string_view json, int id = 2000) {
        package(fmt::format("song/{}_all", id), json);
        // Without this reset a second loadSong() may keep the notes it has already parsed, as the
        // test of the downloaded copy shows.
        songs().resetAll();
        songs().loadSong(id);
    }
    static std::string playThrough() {
        std::string played;
        while (const SongNoteModel* note = songs().nextTile()) played += note->getNoteStr();
        return played;
    }
};

TEST_F(Chart, NotesAreTimedByTheSongsTempoNotTheChapters) {
    load(chart("c[L],,d[J],"));
    const SongNoteModel* first = songs().nextTile();
    // The list gives this song a tempo of 120. The chapter's own 60 would double the time to 0.25.
    EXPECT_FLOAT_EQ(first->getPlayTime(), 0.125f);
    EXPECT_FLOAT_EQ(first->getTileLength(), 0.5f);
    EXPECT_FALSE(songs().getIsSongFinished());

    // The empty piece between the two commas takes no index, so the next tile is number 1. The
    // song counts as finished as soon as its last tile is handed out, one call before null.
    EXPECT_EQ(songs().nextTile()->getTileIndex(), 1);
    EXPECT_TRUE(songs().getIsSongFinished());
    EXPECT_EQ(songs().nextTile(), nullptr);
}

TEST_F(Chart, MalformedPartsAreSkippedAndTheRestPlaysAgainAfterARewind) {
    // Parts of the wrong type are dropped one by one without losing their neighbours. The period
    // with b and c survives although its "second" is a number, and 8.5 is accepted as a base.
    load(R"({"chapters":[7,{"periods":3},{"baseBeats":8,"periods":[{"main":"a[L]"},{"main":""},[],{"main":5},
        {"main":"b[L],c[L]","second":1}]},{"periods":[]},{"baseBeats":8.5,"periods":[{"main":"d[L]"}]},null]})");
    for (int lap = 0; lap < 2; ++lap) {
        EXPECT_EQ(playThrough(), "a[L]b[L]c[L]d[L]");
        EXPECT_TRUE(songs().getIsSongFinished());
        songs().reset();
    }
}

TEST_F(Chart, AChartWithoutMainNotesDoesNotLoad) {
    const std::string charts[] = {
        "", "[]", "{\"chapters\":", "{}", R"({"chapters":{}})", chart(",", "c[L]"), std::string(100000, '[')};
    // A main part of nothing but commas does not count, even with an accompaniment beside it. The
    // hundred thousand open brackets check that deep nesting ends in a refusal and not in an
    // exhausted stack.
    for (const std::string& json : charts) {
        load(json);
        EXPECT_FALSE(songs().getSong()->getIsSongLoaded()) << json.substr(0, 80);
        EXPECT_EQ(songs().nextTile(), nullptr);
    }
    songs().loadSong(9999);
    // An unknown id leaves no current song at all, while a broken chart above left a song that is
    // not loaded.
    EXPECT_EQ(songs().getSong(), nullptr);
}

TEST_F(Chart, ZeroIsNeverDividedBy) {
    load(chart("c[L]"), 2002);
    EXPECT_EQ(songs().nextTile()->getPlayTime(), 0);

    load(R"({"chapters":[{"periods":[{"main":"c[L]"}]}]})");
    EXPECT_EQ(songs().nextTile()->getTileLength(), 0);

    // The accompaniment K lasts twice as long as the tile L, so its second half falls on d, which
    // has no length. The time of that remainder must come out as 0.
    load(chart("c[L],d[]", "e[K]"));
    SongManager::Rows<SongNoteModel> notes;
    songs().next(notes);
    songs().next(notes);
    EXPECT_EQ(notes.at(0)->getPlayTime(), 0);
}

TEST_F(Chart, AnOverhangingAccompanimentBecomesARest) {
    load(chart("c[L],d[K]", "e[K],f[M],g[M],a[M]"));
    SongManager::Rows<SongNoteModel> notes;
    songs().next(notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->getNoteStr(), "e[K]");

    // In units of L, e lasts 2 but its tile only 1, so a rest of 1 opens the next tile. That tile
    // lasts 2, and f and g of a half each fill it up; a no longer fits and is left out.
    songs().next(notes);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_TRUE(notes[0]->getIsEmpty());
    EXPECT_FLOAT_EQ(notes[0]->getPlayTime(), 0.125f);
    EXPECT_EQ(notes[2]->getNoteStr(), "g[M]");

    EXPECT_EQ(songs().next(notes), nullptr);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Chart, ADownloadedCopyReplacesThePackagedOneAndHeldNotesSurvive) {
    load(chart("c[L]"));
    const RefPtr<SongNoteModel> held = songs().nextTile();
    songs().loadSong(2000);
    // Comparing pointers shows that the notes were kept and the song merely went back to its
    // start.
    EXPECT_EQ(songs().nextTile(), held.get()) << "the same file is not parsed twice";

    download("song/2000_all", chart("d[L]"));
    songs().loadSong(2000);
    EXPECT_EQ(playThrough(), "d[L]");
    EXPECT_NE(held->getPeriodModel(), nullptr) << "the old chart lasts the frame";
    // Loading the new chart does not destroy the old one at once; the end of the frame does. The
    // held note then loses its link to the period, so it cannot dangle, but keeps its own text.
    runtime.runFrame(0);
    EXPECT_EQ(held->getPeriodModel(), nullptr);
    EXPECT_EQ(held->getNoteStr(), "c[L]");
}

TEST_F(Chart, EncodedChartsAreDecodedOnlyWhenConfigured) {
    GameInitManager::getInstance()->setIsSongDataEncrypted(true);
    load(encodeSavedValue(chart("c[L]")));
    EXPECT_EQ(playThrough(), "c[L]");
    // With the setting on, plain JSON is refused; there is no fallback to reading it as it stands.
    load(chart("c[L]"));
    EXPECT_FALSE(songs().getSong()->getIsSongLoaded());
}

TEST_F(Chart, IsWrittenBack) {
    load(chart("c~e[LL],O[J]", "g[I]"));
    // Writing back uses one spelling: the chord gets brackets and "&", two L become one K, and O
    // is written as mute. The chart had no "beats", so 4/4 is filled in.
    EXPECT_EQ(songs().getSong()->toJson(),
              R"({"id":2000,"name":"Song","author":"","chapters":[{"bpm":60.0,"beats":"4/4","baseBeats":32.0,)"
              R"("periods":[{"main":"(c&e)[K],mute[J]","second":"g[I]"}]}]})");
}

}  // namespace
