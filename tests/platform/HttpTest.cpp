/*
 * Sends requests and downloads to a loopback server, or to replies made in the process, and checks
 * what reaches the handlers and the disk. Answers come after the sending call has returned, so a
 * test starts its transfers, lets finishTransfers run them and only then reads the locals that its
 * handlers filled. The fixture's routes offer the kinds of answer to be told apart, such as a
 * redirect, a body cut short or one without end. The last test does without the server and steps
 * through its replies by polling.
 */
#include "io/Http.h"

#include <future>

#include <curl/curl.h>
#include <gmock/gmock.h>

#include "Process.h"
#include "io/Downloader.h"
#include "io/Files.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using Request = httplib::Request;
using Response = httplib::Response;

// The zero byte near the end makes 300,004 bytes in all; code that took the body for a C string
// would stop at 300,000 and fail the comparisons.
const std::string kSong = std::string(300'000, 'x') + '\0' + "end";

class HttpTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so a handler still waiting in the stalling
    // route is let go while the server exists.
    ~HttpTest() override { mTestEnded.set_value(); }

    // The handler writes into a local, so the answer has to come before this returns; with none,
    // at(0) throws instead of handing back an empty response.
    static HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        Http::send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "answered within the call";
        finishTransfers();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    /// Sends the first bytes of a long body, then hangs up at once or only when the test is over.
    httplib::Server::Handler breakingOff(bool stall) {
        // The length promised is 1000 bytes but three are written, so the client sees a partial
        // body. The handler holds its own copy of the shared future, on which several requests can
        // wait at once.
        return [ended = mEnded, stall](const Request&, Response& response) {
            response.set_content_provider(1000, "audio/mpeg", [=](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("abc", 3);
                if (stall) ended.wait();
                return false;
            });
        };
    }

    void addRoutes(httplib::Server& routes) {
        routes.Get("/song", [](const Request&, Response& response) { response.set_content(kSong, "audio/mpeg"); });
        routes.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/song"); });
        routes.Get("/escape", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
        routes.Get("/cut", breakingOff(false));
        routes.Get("/stall", breakingOff(true));
        routes.Get("/endless", [](const Request&, Response& response) {
            // Nothing ends this body but a failed write, when the client has gone. Being chunked
            // it announces no length, so a limit can only be kept by counting what arrives.
            response.set_chunked_content_provider("audio/mpeg", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(kSong.data(), kSong.size());
            });
        });
        // Header values come before the bar and the body after it; a missing header adds nothing.
        const auto echo = [](const Request& request, Response& response) {
            response.set_content(
                request.get_header_value("X-Key") + request.get_header_value("X-Smuggled") + '|' + request.body,
                "text/plain");
        };
        routes.Get("/echo", echo).Post("/echo", echo);
    }

    // The order matters: the future is taken from the promise, and the routes copy the future, so
    // both stand before the server.
    std::promise<void> mTestEnded;
    std::shared_future<void> mEnded = mTestEnded.get_future();
    LoopbackServer server{[this](httplib::Server& routes) { addRoutes(routes); }};
    TemporaryFolder folder;
};

TEST_F(HttpTest, CarriesBodyHeadersAndTag) {
    // The second header holds a line break. Were the part after it to arrive as a header of its
    // own, the echo would begin with "7yes|" instead of "7|".
    const HttpResponse response = fetch({.method = HttpRequest::Method::Post,
                                         .url = server.url("echo"),
                                         .headers = {"X-Key: 7", "X-Other: 1\r\nX-Smuggled: yes"},
                                         .body = R"({"uid":"é"})",
                                         .tag = "save"});
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, R"(7|{"uid":"é"})");
    EXPECT_EQ(response.tag, "save");
}

TEST_F(HttpTest, RefusesWhatIsTooLong) {
    // One byte over the limit of 100,000, so that a reply made in the process is held to the same
    // bound as one from the network.
    Http::serveLocally("https://local.invalid/", [](const std::string&, const HttpRequest&) {
        return Http::LocalReply{.body = std::string(100'001, 'x')};
    });
    for (const std::string& url : {server.url("song"), server.url("endless"), std::string("https://local.invalid/a")}) {
        const HttpResponse response = fetch({.url = url, .maxResponseSize = 100'000});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_TRUE(response.isTooLarge) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_EQ(response.transportCode, CURLE_FILESIZE_EXCEEDED) << url;
    }
    Http::serveLocally("https://local.invalid/", nullptr);

    // A file over its budget cannot be kept, which is not the transfer's fault.
    const std::string path = folder.path() + "song";
    DownloadError error;
    Downloader::start({server.url("song"), path, 1000}, {.error = [&](const DownloadError& e) { error = e; }});
    finishTransfers();
    EXPECT_EQ(error.code, DownloadError::kFileFailed);
    EXPECT_FALSE(Files::exists(path));
}

TEST_F(HttpTest, DownloadAppearsOnlyWhenWhole) {
    const std::string path = folder.path() + "mp3/2009.mp3";
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    int successes = 0;
    // The route redirects to the song, and the folder mp3 is not made beforehand. A success counts
    // only if the stored bytes equal the song, so a count of 1 proves both one call and the right
    // content.
    Downloader::start({server.url("moved"), path},
                      {.progress =
                           [&](std::int64_t received, std::int64_t expected) {
                               EXPECT_FALSE(Files::exists(path));
                               progress.emplace_back(received, expected);
                           },
                       .success = [&] { successes += Files::read(path, Files::kTextLimit) == kSong; }});
    finishTransfers();

    EXPECT_EQ(successes, 1);
    ASSERT_FALSE(progress.empty());
    // Pairs compare by the bytes received first, so sorted means that the count never falls.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress.back(), testing::Pair(kSong.size(), kSong.size()));
}

TEST_F(HttpTest, DownloadSendsTheHeadersOfItsSource) {
    Downloader::setHeaderSource([] { return std::vector<std::string>{"X-Key: cdn"}; });
    Downloader::start({server.url("echo"), folder.path() + "echo"}, {});
    finishTransfers();
    EXPECT_EQ(Files::read(folder.path() + "echo", Files::kTextLimit), "cdn|");
}

TEST_F(HttpTest, EachFailureReachesItsHandlerAndLeavesTheOldFile) {
    // It serves the same routes as the other server, so what fails here is the check of its
    // certificate and not the answer.
    const LoopbackServer impostor([this](httplib::Server& routes) { addRoutes(routes); },
                                  LoopbackServer::Kind::SelfSigned);
    // An HTTP status is expected where the server answered with an error, and curl's own code
    // where the transfer failed.
    const std::map<std::string, int> expected = {
        {server.url("missing"), 404},
        {server.url("cut"), CURLE_PARTIAL_FILE},
        {server.url("stall"), CURLE_OPERATION_TIMEDOUT},
        {server.url("escape"), CURLE_UNSUPPORTED_PROTOCOL},
        {impostor.url("song"), CURLE_PEER_FAILED_VERIFICATION},
        {"file:///etc/passwd", CURLE_UNSUPPORTED_PROTOCOL},
        {"http://127.0.0.1:1/", CURLE_COULDNT_CONNECT},
    };
    const std::string path = folder.path() + "song.mp3";
    ASSERT_TRUE(Files::write(path, "old"));
    // The stalled handler waits for the fixture's destructor, which cannot run until
    // finishTransfers has returned, so a timeout has to end that transfer.
    Http::setTimeouts(30, 2);

    std::map<std::string, int> reported;
    for (const auto& [url, code] : expected) {
        Downloader::start({url, path}, {.success = [url] { ADD_FAILURE() << url << " succeeded"; },
                                        .error =
                                            [&reported, url](const DownloadError& error) {
                                                EXPECT_NE(error.text, "");
                                                // Adding shows a handler called twice: 404 would
                                                // become 808 and the maps would differ, as they
                                                // would for a URL never reported.
                                                reported[url] += error.internalCode;
                                            }});
    }
    finishTransfers();

    EXPECT_EQ(reported, expected);
    // All the downloads aim at this one path, so a partial file left beside it by any of them
    // would show in the list.
    EXPECT_THAT(Files::list(folder.path()), ElementsAre("song.mp3"));
    EXPECT_EQ(Files::read(path, Files::kTextLimit), "old");
}

TEST_F(HttpTest, DownloadThatCannotBeStoredFails) {
    // A plain file stands where the path needs a folder, so storing fails although the server has
    // the song to give.
    Files::write(folder.path() + "file", "");
    int code = 0;
    Downloader::start({server.url("song"), folder.path() + "file/song.mp3"},
                      {.error = [&](const DownloadError& error) { code = error.code; }});
    finishTransfers();
    EXPECT_EQ(code, DownloadError::kFileFailed);
}

// It sends its second request from inside the handler of the first. The vector belongs to the test
// and must be set before a reply comes.
struct Receiver : Ref {
    void onReply(const HttpResponse& response) {
        bodies->push_back(response.body);
        if (response.body == "first")
            Http::send({.url = "https://a.invalid/second"}, Http::replyTo(this, &Receiver::onReply));
    }
    std::vector<std::string>* bodies = nullptr;
};

TEST(HttpInProcess, AnswersOnALaterFrameAndKeepsTheTargetUntilThen) {
    Http::serveLocally("https://a.invalid/",
                       [](const std::string& path, const HttpRequest&) { return Http::LocalReply{.body = path}; });
    std::vector<std::string> bodies;
    // Only a weak pointer is kept here, so once the pool is drained the pending request alone
    // keeps the receiver alive.
    const WeakPtr<Receiver> receiver = make<Receiver>();
    receiver->bodies = &bodies;
    Http::send({.url = "https://a.invalid/first"}, Http::replyTo(receiver.get(), &Receiver::onReply));
    Ref::drainPool();

    Http::poll();
    EXPECT_THAT(bodies, ElementsAre("first"));
    // The request sent during the first poll must wait for this one; answered at once, both bodies
    // would have been there after the first.
    Http::poll();
    EXPECT_THAT(bodies, ElementsAre("first", "second"));
    EXPECT_FALSE(Http::isBusy());
    // With the last reply delivered nothing may hold the receiver any longer, or each request
    // would leak its target.
    EXPECT_EQ(receiver.get(), nullptr);
}

}  // namespace
