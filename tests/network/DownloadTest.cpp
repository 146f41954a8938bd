/*
 * Checks how songs, previews, icons and the ad configuration are downloaded, using local replies,
 * loopback servers and an address that refuses connections. The fixture joins the shared
 * HttpDownLoadingHelper to a progress list and a journal, and a fetch runs its transfers to the
 * end before it returns the journal's texts. A test sets the addresses, the replies or the
 * player's state first, then compares those texts with the player's state and the files in the
 * writable folder.
 */
#include <filesystem>

#include <curl/curl.h>

#include "NetworkTest.h"
#include "app/Names.h"
#include "io/Audio.h"
#include "network/HttpDownLoadingHelper.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

// The two numbers that the result callback gets for a finished download, joined as listen()
// formats them. Errors arrive through the same callback with other pairs, such as "-3 503" or "-2
// 0".
constexpr char kDone[] = "-666 -666";

class DownloadTest : public GameTest {
protected:
    void listen() {
        helper.setDownLoadProgressCallback([this](float percent) { progress.push_back(percent); });
        helper.setDownLoadSuccessCallback([this](int a, int b) { events.add(fmt::format("{} {}", a, b)); });
    }
    // Sets the callbacks anew for every request, because a listener hears of one request only.
    // Taking the events empties the journal, so each call returns just its own results, while
    // progress keeps growing over several fetches.
    Texts fetch(const std::string& name) {
        listen();
        helper.DownloadMusicToSandBox(name);
        finishTransfers();
        return events.take();
    }
    void awaitPreview(int songId) {
        player().setShiTingId(songId, GameData::kPreviewDownloading);
        player().setShowDownLoadSongId(songId);
    }
    static std::string stored(const std::string& path) { return Files::getWritablePath() + path; }
    static std::string contentFolder() { return Files::getAssetPath() + "../content/"; }

    HttpDownLoadingHelper& helper = *HttpDownLoadingHelper::getInstance();
    std::vector<float> progress;
    Journal events;
};

TEST_F(DownloadTest, ASongArrivesOfflineAndIsNotFetchedTwice) {
    ASSERT_TRUE(player().IsNeedDownLoad(2009));
    EXPECT_THAT(fetch("2009.mp3"), ElementsAre(kDone));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_TRUE(Files::read(stored("mp3/2009.mp3"), Files::kSoundLimit) ==
                Files::read(contentFolder() + "mp3/2009.mp3", Files::kSoundLimit));
    // Nothing but the finished song may remain, so a leftover partial file would fail here.
    EXPECT_THAT(Files::list(stored("mp3")), ElementsAre("2009.mp3"));
    EXPECT_FALSE(player().IsNeedDownLoad(2009));

    // With the server out of reach, only the stored file can give success; a new transfer would
    // end in "-3 7", curl's code for a refused connection.
    Addresses::get().contentServer = kDeadServer;
    EXPECT_THAT(fetch("2009.mp3"), ElementsAre(kDone));
}

TEST_F(DownloadTest, TheAwaitedPreviewPlaysAfterTheResult) {
    awaitPreview(2009);
    // The notification goes into the same journal as the result, so the order of the two texts
    // shows which came first.
    events.follow({notice::kOnShiTingAc});
    EXPECT_THAT(fetch("2009r.mp3"), ElementsAre(kDone, "onShiTingAc"));
    EXPECT_EQ(Audio::getMusicPath(), stored("mp3/2009r.mp3"));
    EXPECT_EQ(player().getShiTingId(2009), GameData::kPreviewReady);
    EXPECT_EQ(player().getShowDownLoadSongId(), -1);
}

TEST_F(DownloadTest, AStaticFileServerSuppliesWhatThePackageLacks) {
    const TemporaryFolder extra;
    Files::write(extra.path() + "songIcon/99.png", Files::read("NewUi/songIcon/1.png", Files::kPictureLimit).value());
    Journal paths;
    // The server's handlers use the journal and the extra folder, so both are declared before it
    // and destroyed after it.
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.set_mount_point("/", contentFolder());
        // Mount points are tried in the order they were added: the extra folder is asked only for
        // what the content folder lacks, here icon 99.
        routes.set_mount_point("/", extra.path());
        routes.set_file_request_handler([&](const httplib::Request& request, auto&) { paths.add(request.path); });
    });
    Addresses::get().contentServer = server.url();
    SongRecordManager::getInstance()->getRecord(2009)->setIconType(99);

    EXPECT_THAT(fetch("2009.mp3"), ElementsAre(kDone));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // This download has two parts, the icon and the song, and must report the halfway value on its
    // way to 100.
    EXPECT_THAT(progress, testing::Contains(50));
    EXPECT_THAT(fetch("2009r.mp3"), ElementsAre(kDone));
    // The icon is fetched before its song, and the preview does not ask for it again. The server
    // keeps previews in a subfolder, though they are stored beside the songs.
    EXPECT_THAT(paths.take(), ElementsAre("/songIcon/99.png", "/mp3/2009.mp3", "/mp3/reviewList/2009r.mp3"));
    EXPECT_EQ(player().getSongIconIndex(99), stored("songIcon/99.png"));
}

TEST_F(DownloadTest, AudioGetsOneMoreTryWhenTheTimeServiceAnswers) {
    int failuresLeft = 0;
    // Fails as many requests as failuresLeft says, then succeeds. With 2, the first try and the
    // retry both get 503; with 1, the retry gets the audio. Further requests only push the counter
    // below zero, which still means success.
    Http::serveLocally(Addresses::get().contentServer, [&] {
        return failuresLeft-- > 0 ? Http::LocalReply{503} : Http::LocalReply{200, "ID3 song"};
    });
    failuresLeft = 2;
    EXPECT_THAT(fetch("2009.mp3"), ElementsAre("-3 503"));
    failuresLeft = 1;
    EXPECT_THAT(fetch("2009.mp3"), ElementsAre(kDone));
    EXPECT_FALSE(player().getHttpComplete()) << "the probe is not the player's network time";

    failuresLeft = 1;
    // The missing icon is requested first and uses up the single failure. Song 2011 is new here,
    // since the stored 2009 would need no transfer.
    SongRecordManager::getInstance()->getRecord(2011)->setIconType(99);
    EXPECT_THAT(fetch("2011.mp3"), ElementsAre("-3 503")) << "an icon gets no second try";

    // A second try for the audio would now succeed, so an error shows that the time service's
    // reply prevented it. Here its data is a bare number; below, the service cannot be reached.
    // Neither attempt stores song 2010, so it serves for both.
    failuresLeft = 1;
    Http::serveLocally(Addresses::get().timeService, [] { return Http::LocalReply{200, R"({"data":7})"}; });
    EXPECT_THAT(fetch("2010.mp3"), ElementsAre("41 7"));
    failuresLeft = 1;
    Addresses::get().timeService = kDeadServer;
    EXPECT_THAT(fetch("2010.mp3"), ElementsAre("40 4"));
}

TEST_F(DownloadTest, ABadServerGivesAnErrorAndLeavesNoFile) {
    // Promises 9999 bytes but ends the connection after 3, which curl reports as a partial file.
    const auto breakOff = [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(9999, "audio/mpeg", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("ID3", 3);
            return false;
        });
    };
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/cut/.*", breakOff);
        routes.Get("/portal/.*", [](auto&, httplib::Response& page) { page.set_content("<html>", "text/html"); });
        routes.Get("/empty/.*", [](auto&, auto&) {});
    });
    // Serves the genuine content under a self-signed certificate, so nothing but the certificate
    // check can refuse it.
    const LoopbackServer impostor([](httplib::Server& routes) { routes.set_mount_point("/", contentFolder()); },
                                  LoopbackServer::Kind::SelfSigned);
    // The second number is curl's error code or, once the server has replied, the HTTP status, as
    // in "-3 404". Replies with status 200 whose body is no audio give "-2 0" instead.
    const auto transferError = [](int detail) { return fmt::format("-3 {}", detail); };
    const std::pair<std::string, std::string> cases[] = {
        {kDeadServer, transferError(CURLE_COULDNT_CONNECT)},
        {server.url("cut/"), transferError(CURLE_PARTIAL_FILE)},
        {impostor.url(), transferError(CURLE_PEER_FAILED_VERIFICATION)},
        {server.url("absent/"), transferError(404)},
        {server.url("portal/"), "-2 0"},
        {server.url("empty/"), "-2 0"},
    };
    for (const auto& [address, result] : cases) {
        SCOPED_TRACE(address);
        Addresses::get().contentServer = address;
        EXPECT_THAT(fetch("2009.mp3"), ElementsAre(result));
        // Set again for each address, because the failure before it has moved the preview from
        // downloading to absent.
        awaitPreview(2009);
        EXPECT_THAT(fetch("2009r.mp3"), ElementsAre(result));
        EXPECT_EQ(player().getShiTingId(2009), GameData::kPreviewAbsent);
        // Also needed by the next case: a stored file would give success without asking that
        // server.
        EXPECT_THAT(Files::list(stored("mp3")), IsEmpty());
    }
}

TEST_F(DownloadTest, AnUnknownSongOrABlockedNameIsAnError) {
    EXPECT_THAT(fetch("9999.mp3"), ElementsAre("-2 0"));
    // Writing below this path makes 2009.mp3 a folder with something in it, so the download cannot
    // take that name.
    Files::write(stored("mp3/2009.mp3/in the way"), "x");
    EXPECT_THAT(fetch("2009.mp3"), ElementsAre("-2 0"));
}

// A listener belongs to the first request after listen(). Of the three here, only 9999 reports:
// 2010r began before the listener was set, and 2011r came after 9999 had claimed it. Both previews
// still arrive on disk.
TEST_F(DownloadTest, OtherRequestsNeverReportToTheListener) {
    helper.DownloadMusicToSandBox("2010r.mp3");
    listen();
    helper.DownloadMusicToSandBox("9999.mp3");
    helper.DownloadMusicToSandBox("2011r.mp3");
    finishTransfers();
    EXPECT_THAT(events.take(), ElementsAre("-2 0"));
    EXPECT_THAT(progress, IsEmpty());
    EXPECT_THAT(Files::list(stored("mp3")), ElementsAre("2010r.mp3", "2011r.mp3"));

    listen();
    helper.DownloadMusicToSandBox("2009.mp3");
    // Cleared while the request is under way, so its result has nobody left to reach.
    helper.cleanDownLoadCallbacks();
    finishTransfers();
    EXPECT_THAT(events.take(), IsEmpty());
}

TEST_F(DownloadTest, TheAdConfigurationSetsTheSwitch) {
    struct Case {
        Http::LocalReply reply;
        bool before, after, isPosted;
    };
    // The switch may come after anything else that the document holds.
    const auto padded = [](std::size_t bytes, std::string_view ad) {
        const std::string start = R"({"notes":")", end = fmt::format(R"(","ad":{}}})", ad);
        return start + std::string(bytes - start.size() - end.size(), ' ') + end;
    };
    // A failed transfer, be it status 500 or one byte above the limit, turns the switch on without
    // a notification. A body that is not the expected object leaves the switch as it was.
    // Otherwise the number 1 means on, while 0 and the text "1" mean off, and the notification is
    // posted.
    const Case cases[] = {
        {{200, R"({"ad":0})"}, true, false, true},
        {{200, padded(Files::kTextLimit, "0")}, true, false, true},
        {{200, padded(Files::kTextLimit + 1, "0")}, false, true, false},
        {{200, R"({"ad":"1"})"}, true, false, true},
        {{200, "[1]"}, false, false, false},
        {{200, "<html>"}, true, true, false},
        {{500}, false, true, false},
        {{200, R"({"ad":1})"}, false, true, true},
    };
    events.follow({notice::kOnAdConfigDownloadOver});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply.body.substr(0, 32));
        // Holds at the start of every case, so the switch going on after a failed transfer does
        // not count as a configuration; only the last reply, with ad 1, sets this flag.
        EXPECT_FALSE(player().getAdCfgOn());
        Http::serveLocally(Addresses::get().contentServer, [&] { return test.reply; });
        player().adSwitch = test.before;
        helper.DownloadAdConfig();
        finishTransfers();
        EXPECT_EQ(player().adSwitch, test.after);
        EXPECT_EQ(!events.take().empty(), test.isPosted);
    }
    EXPECT_TRUE(player().getAdCfgOn());
}

TEST_F(DownloadTest, TheAdConfigurationLandsBesideALinkedDraftAndLeavesItsTarget) {
    const TemporaryFolder elsewhere;
    const std::string target = elsewhere.path() + "notes.txt";
    Files::write(target, "the player's own");
    // The link occupies the draft's name. A write that followed it would replace the text of
    // notes.txt with the configuration.
    std::filesystem::create_symlink(target, stored("aaad.json.draft"));
    Http::serveLocally(Addresses::get().contentServer, [] { return Http::LocalReply{200, R"({"ad":1})"}; });
    helper.DownloadAdConfig();
    finishTransfers();
    EXPECT_TRUE(player().adSwitch);
    EXPECT_EQ(Files::read(target, Files::kTextLimit), "the player's own");
    EXPECT_EQ(Files::read(stored("aaad.json"), Files::kTextLimit), R"({"ad":1})");
}

}  // namespace
