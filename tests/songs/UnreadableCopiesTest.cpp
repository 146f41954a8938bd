// A song's downloaded chart, icon or audio grown past what a download brings, as in an edited save folder.
#include <gmock/gmock.h>

#include "CatalogueTest.h"
#include "io/Addresses.h"
#include "io/Http.h"
#include "network/HttpDownLoadingHelper.h"
#include "support/LoopbackServer.h"

namespace {

using testing::IsSupersetOf;

// The chart has the same relative path packaged and downloaded, while the packaged icon lies under
// another folder than the downloaded one. The chart, icon and audio names double as the paths that
// the local server is asked for.
constexpr int kSong = 2100, kIcon = 99;
constexpr char kChart[] = "song/2100_all", kIconFile[] = "songIcon/99.png", kPackagedIcon[] = "NewUi/songIcon/99.png",
               kAudio[] = "mp3/2100.mp3";

class UnreadableCopies : public CatalogueTest {
protected:
    // Column 8 ties song 2100 to icon 99, so fetching the song brings the icon along with the
    // chart and the audio.
    UnreadableCopies() { packageSongs({song(kSong, {{kIconColumn, std::to_string(kIcon)}, {kIsDownload, "1"}})}); }

    static std::string playedChart() {
        // A test may play the song twice, so a flag left set by the earlier start is cleared
        // first.
        records().setIsGamePlaying(false);
        // A refused start gives a text that no chart here yields, so it cannot be taken for an
        // empty chart.
        if (!records().startGamePlay(kSong, false, false)) return "not started";
        // Joins the notes of all tiles until nextTile() returns null. The result shows which copy
        // of the chart was loaded.
        std::string played;
        while (const SongNoteModel* note = songs().nextTile()) played += note->getNoteStr();
        return played;
    }
    static std::string icon() { return player().getSongIconIndex(kIcon); }
    /// One byte more than a download of its kind may bring, though it would parse.
    static std::string tooLarge(const std::string& start) { return start + std::string(Files::kTextLimit, ' '); }

    static constexpr int kIconColumn = 8, kIsDownload = 20;
};

// Each copy of the chart holds another note: c is packaged, e is too large, d is fetched. The note
// played thus names the copy that was read, first with the packaged copies there and then without
// them.
TEST_F(UnreadableCopies, AChartIconOrSongTooLargeGivesWayToThePackagedCopyOrIsFetchedAgain) {
    package(kChart, chart("c[L]"));
    package(kPackagedIcon, "\x89PNG packaged");
    download(kChart, tooLarge(chart("e[L]")));
    download(kIconFile, tooLarge("\x89PNG too large"));
    EXPECT_EQ(playedChart(), "c[L]");
    EXPECT_EQ(icon(), kPackagedIcon);

    // Without the packaged copies, the next download of the song replaces what cannot be read.
    std::filesystem::remove(Files::getAssetPath() + kChart);
    std::filesystem::remove(Files::getAssetPath() + kPackagedIcon);
    EXPECT_EQ(icon(), "NewUi/songIcon/default.png");
    download(kAudio, "ID3 too large");
    // The file is written small and then stretched with zero bytes to one byte past the limit.
    std::filesystem::resize_file(Files::getWritablePath() + kAudio, Files::kSoundLimit + 1);
    // The audio is on disk, yet its size alone must make the song count as not downloaded.
    EXPECT_TRUE(player().IsNeedDownLoad(kSong));
    std::vector<std::string> fetched;
    Http::serveLocally(Addresses::get().contentServer, [&](const std::string& path, const HttpRequest&) {
        fetched.push_back(path);
        const std::map<std::string, std::string> files = {
            {kChart, chart("d[L]")}, {kIconFile, "\x89PNG fetched"}, {kAudio, "ID3 song"}};
        const auto file = files.find(path);
        // Other paths may be asked for too and get a 404, which is why the check on `fetched`
        // below wants a superset and not an exact list.
        return file != files.end() ? Http::LocalReply{200, file->second} : Http::LocalReply{404};
    });
    std::vector<std::string> results;
    HttpDownLoadingHelper& downloads = *HttpDownLoadingHelper::getInstance();
    downloads.setDownLoadSuccessCallback([&](int a, int b) { results.push_back(fmt::format("{} {}", a, b)); });
    downloads.DownloadMusicToSandBox("2100.mp3");
    finishTransfers();
    // One report must come for the whole song, not one for each of its files.
    EXPECT_THAT(results, testing::ElementsAre("-666 -666"));
    EXPECT_THAT(fetched, IsSupersetOf({kChart, kIconFile, kAudio}));
    EXPECT_EQ(playedChart(), "d[L]");
    EXPECT_EQ(icon(), Files::getWritablePath() + kIconFile);
    EXPECT_FALSE(player().IsNeedDownLoad(kSong));
    // Reading the exact text back shows that the stretched file was replaced, with none of its
    // zero bytes left at the end.
    EXPECT_EQ(Files::read(Files::getWritablePath() + kAudio, Files::kSoundLimit), "ID3 song");
}

// Two places judge a stored preview: the check for its row and the downloader. Both must draw the
// line at the same size, so the cases lie on either side of it.
TEST_F(UnreadableCopies, APreviewIsThereForItsRowAndItsDownloadAlike) {
    package(kPackagedIcon, "\x89PNG packaged");
    const std::string preview = "2100r.mp3";
    const std::string stored = Files::getWritablePath() + "mp3/" + preview;
    std::vector<std::string> fetched;
    Http::serveLocally(Addresses::get().contentServer, [&](const std::string& path, const HttpRequest&) {
        fetched.push_back(path);
        // The server has the preview under mp3/reviewList/, but it is stored directly under mp3/.
        return path == "mp3/reviewList/" + preview ? Http::LocalReply{200, "ID3 fetched"} : Http::LocalReply{404};
    });
    const struct {
        std::int64_t bytes;
        bool isThere;
    } cases[] = {{Files::kPreviewLimit, true}, {Files::kPreviewLimit + 1, false}};
    for (const auto& [bytes, isThere] : cases) {
        SCOPED_TRACE(bytes);
        download("mp3/" + preview, "ID3 preview");
        // The limit itself still counts as readable; one byte more does not.
        std::filesystem::resize_file(stored, bytes);
        EXPECT_EQ(player().isHaveFileData(preview), isThere);
        // Requests of the round before must not count, as an empty list is read below as "nothing
        // was downloaded".
        fetched.clear();
        std::vector<std::string> results;
        HttpDownLoadingHelper& downloads = *HttpDownLoadingHelper::getInstance();
        downloads.setDownLoadSuccessCallback([&](int a, int b) { results.push_back(fmt::format("{} {}", a, b)); });
        downloads.DownloadMusicToSandBox(preview);
        finishTransfers();
        // The success report comes in both rounds, also when the stored file was good enough and
        // nothing was fetched.
        EXPECT_THAT(results, testing::ElementsAre("-666 -666"));
        EXPECT_EQ(fetched.empty(), isThere) << "fetched again exactly when the row finds it missing";
        EXPECT_TRUE(player().isHaveFileData(preview));
        // The callback refers to this round's `results`, which ends with the loop body, so it must
        // be dropped here.
        downloads.cleanDownLoadCallbacks();
    }
}

}  // namespace
