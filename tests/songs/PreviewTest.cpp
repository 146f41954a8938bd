#include <limits>

#include "CatalogueTest.h"
#include "core/Clock.h"
#include "songs/SongNoteModel.h"

namespace {

class Preview : public CatalogueTest {
protected:
    Preview() {
        runningScene()->observe("listen", [this] { ++listens; });
        runningScene()->observe("listen_finish", [this] { ++finishes; });
    }

    /// The song's chart at `bpm`, with 32 units to the beat.
    void preview(std::string_view main, std::string_view second = "", const std::string& bpm = "60") {
        packageSongs({song(2000, {{kBpm, bpm}})});
        package("song/2000_all", chart(main, second));
        songs().playSong(2000);
    }
    /// Steps until `done` holds; the seconds that took, or infinity after `limit`.
    double secondsUntil(const std::function<bool()>& done, double limit = 5) {
        const double start = Clock::monotonic();
        while (!done()) {
            if (Clock::monotonic() - start > limit) return std::numeric_limits<double>::infinity();
            drive.step();
        }
        return Clock::monotonic() - start;
    }
    static bool isStepping(void (SongManager::*step)(float)) { return songs().isScheduled(step); }

    int listens = 0;
    int finishes = 0;
};

TEST_F(Preview, EndsOnTheFrameAfterTheLastNoteWithoutWaitingForIt) {
    preview("c[I]");
    EXPECT_EQ(listens, 1);
    EXPECT_TRUE(songs().getIsInListen());

    drive.step();
    EXPECT_TRUE(songs().getIsSongFinished());
    EXPECT_EQ(finishes, 0);
    drive.step();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(listens, 2);
    EXPECT_FALSE(songs().getIsInListen());
    EXPECT_FALSE(isStepping(&SongManager::onSoundPlaying));

    songs().stopPlaySong();
    EXPECT_EQ(listens, 3);
}

TEST_F(Preview, TheAccompanimentFollowsNoteByNote) {
    // Three notes of 0.25 s under one of 2 s; the second is a glide, which shows when it sounds. The last main note
    // ends the preview on the next frame.
    preview("c[I],d[I]", "d[L],e~g[L],f[L]");
    const double second = secondsUntil([] { return isStepping(&SongManager::onPlayingGlidingNote); });
    EXPECT_GE(second, 0.234);
    EXPECT_LT(second, 0.234 + 0.055);

    const double third = secondsUntil([] { return !isStepping(&SongManager::onSecondNotePlaying); });
    EXPECT_GE(second + third, 0.484);
    EXPECT_LT(second + third, 0.484 + 0.07);
    EXPECT_EQ(finishes, 0);

    const double rest = secondsUntil([this] { return finishes == 1; });
    EXPECT_GT(rest, 1.4);
    EXPECT_LT(rest, 1.6);
}

TEST_F(Preview, AnAccompanimentLeftBehindByItsMainNoteStops) {
    // Sixteen notes of 3 ms under a main note of 50 ms: the step sounds one a frame, so the next main note, which has
    // none, empties the list under it.
    std::string second;
    for (int i = 0; i < 16; ++i) second += "e[O],";
    preview("c[K],d[K]", second, "600");
    drive.step();
    EXPECT_TRUE(isStepping(&SongManager::onSecondNotePlaying));
    const double stopped = secondsUntil([] { return !isStepping(&SongManager::onSecondNotePlaying); });
    EXPECT_GT(stopped, 0.04);
    EXPECT_LT(stopped, 0.1);
    EXPECT_LT(secondsUntil([this] { return finishes == 1; }), 0.1);
}

TEST_F(Preview, AClockSetBackDoesNotHoldTheNotes) {
    preview("c[L],d[L],e[L],f[L]");
    drive.step();
    Clock::setManual(Clock::nowSeconds() - 3600);
    EXPECT_LT(secondsUntil([this] { return finishes == 1; }), 1.1);
}

TEST_F(Preview, ALoadStartsTheClockAfresh) {
    preview("c[I],d[I]");
    drive.step();
    songs().stopPlaySong();
    // A new preview does not wait out the note that the last one was sounding.
    songs().playSong(2000);
    drive.step();
    EXPECT_EQ(songs().nextTile()->getNoteStr(), "d[I]");
}

}  // namespace
