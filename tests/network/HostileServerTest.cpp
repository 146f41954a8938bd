// Every reply that the game reads, from a real server that answers too much, without end, too slowly or in
// nonsense. Each run, in a process of its own, starts the game to its home scene, then downloads a song and its
// preview and asks the cloud save; the peak of its resident memory is compared with a run against a sound server.
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "NetworkTest.h"
#include "home/HomeScene.h"
#include "network/HttpDownLoadingHelper.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

enum class Answer { Sound, Oversized, Announced, Endless, Stalled, Malformed };

struct Target {
    const char* name;
    /// The path below the server's address.
    const char* path;
};

const Target kTargets[] = {
    {"CheckList", "/checkList/english/checkList.html"},
    {"UpdatedFile", "/checkList/english/extra.csv"},
    {"AdConfiguration", "/aaad.json"},
    {"Time", "/rest/api3.do"},
    {"Song", "/mp3/2009.mp3"},
    {"Icon", "/songIcon/99.png"},
    {"Preview", "/mp3/reviewList/2009r.mp3"},
    {"CloudSave", "/getalldata"},
};

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps up to 256 MB of freed memory back to find late uses, and that stays resident.
constexpr std::int64_t kAllowedGrowth = (50 << 20) + (std::int64_t{256} << 20);
#else
constexpr std::int64_t kAllowedGrowth = 50 << 20;
#endif
constexpr std::size_t kChunk = 64 << 10;
/// Past this a misbehaving answer gives up by itself, so that the server can always stop.
constexpr auto kLongestAnswer = std::chrono::seconds(20);
constexpr std::size_t kMostBytes = std::size_t{512} << 20;

/// A line of /proc/self/status, such as "VmHWM", the peak of the resident memory.
std::int64_t residentBytes(std::string_view name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line[name.size()] == ':') return std::stoll(line.substr(name.size() + 1)) * 1024;
    }
    return -1;
}

void forgetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

/// What a sound server gives.
std::string soundAnswer(const std::string& path, const std::string& contentFolder) {
    if (path.ends_with("checkList.html")) return R"({"versionCode":9,"checkList":[{"name":"extra.csv"}]})";
    if (path.ends_with("extra.csv")) return "id,reward\n1,2\n";
    if (path.ends_with("aaad.json")) return R"({"ad":1})";
    if (path.ends_with("api3.do")) return fmt::format(R"({{"data":{{"t":"{}000"}}}})", std::time(nullptr));
    if (path == "/getalldata") return R"({"result":2})";
    if (path == "/setalldata") return R"({"result":1})";
    if (path.ends_with("99.png")) return readFile(contentFolder + "songIcon/1.png");
    return readFile(contentFolder + path.substr(1));
}

/// Part of "[0,0,...,0]" of `size` bytes, an odd number, as in answers that once filled the memory.
void writeZeros(httplib::DataSink& sink, std::size_t size, std::size_t offset, std::size_t length) {
    std::string chunk(std::min(length, kChunk), ',');
    for (std::size_t i = 0; i < chunk.size(); ++i) {
        const std::size_t at = offset + i;
        chunk[i] = at == 0 ? '[' : at + 1 == size ? ']' : at % 2 == 1 ? '0' : ',';
    }
    sink.write(chunk.data(), chunk.size());
}

void misbehave(Answer answer, httplib::Response& response) {
    const auto start = std::chrono::steady_clock::now();
    const auto isOver = [start] { return std::chrono::steady_clock::now() - start > kLongestAnswer; };
    switch (answer) {
        case Answer::Sound: break;
        case Answer::Oversized:
        case Answer::Announced: {
            // Whole and well formed: just under what any reply could once be, or 67 MB.
            const std::size_t size =
                answer == Answer::Oversized ? (std::size_t{8} << 20) - 1 : (std::size_t{67} << 20) + 1;
            response.set_content_provider(
                size, "application/json",
                [isOver, size](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    writeZeros(sink, size, offset, length);
                    return !isOver();
                });
            break;
        }
        case Answer::Endless:
            response.set_chunked_content_provider("application/json",
                                                  [isOver](std::size_t offset, httplib::DataSink& sink) {
                                                      writeZeros(sink, 0, offset, kChunk);
                                                      return offset < kMostBytes && !isOver();
                                                  });
            break;
        case Answer::Stalled:
            // A byte now and then: the connection lives, the answer never comes.
            response.set_chunked_content_provider("application/json", [isOver](std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                sink.write("[", 1);
                return !isOver();
            });
            break;
        case Answer::Malformed:
            // Too deep, cut short, not text: and a hotspot's page where a file should be.
            response.set_content(
                std::string(1000, '[') + std::string("{\"data\":{\"t\":\"17\xff\0", 16) + "<html>sign in</html>",
                "application/json");
            break;
    }
}

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

struct Outcome {
    /// Of the resident memory, from the start of the run to its peak.
    std::int64_t peakGrowth = 0;
    bool reachedHome = false;
    bool isRunning = false;
    bool transfersEnded = false;
    /// Of the reply under test.
    int requests = 0;
};

class HostileServerTest : public testing::TestWithParam<Target> {
protected:
    /// One start of the game against the server, in a process of its own.
    Outcome play(Answer answer) {
        mAnswer = answer;
        mRequests = 0;
        const TemporaryFolder save, results;
        Settings settings;
        settings.addresses.contentServer = server.url();
        settings.addresses.timeService = server.url();
        settings.addresses.cloudSave = server.url();
        server.awaitQuiet();
        playSession(
            save, [&](Driver& drive) { Files::write(results.path() + "run", measure(drive)); }, settings);

        const std::string text = Files::read(results.path() + "run", Files::kTextLimit).value_or("");
        std::istringstream measured(text);
        Outcome run;
        measured >> run.peakGrowth >> run.reachedHome >> run.isRunning >> run.transfersEnded;
        run.requests = mRequests;
        return run;
    }

    static std::string measure(Driver& drive) {
        // Measured from the fork, since the server's threads make the parent grow from run to run.
        forgetPeak();
        const std::int64_t atStart = residentBytes("VmRSS");
        player().setIsFirstGame(false);
        // After the player's state, which sets the game's own.
        Http::setTimeouts(2, 1);
        drive.launch();
        const bool reachedHome = drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; });

        SongRecordManager::getInstance()->getRecord(2009)->setIconType(99);
        HttpDownLoadingHelper::getInstance()->DownloadMusicToSandBox("2009.mp3");
        HttpDownLoadingHelper::getInstance()->DownloadMusicToSandBox("2009r.mp3");
        player().setUserId("hostile");
        player().getAllUserData();

        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Http::isBusy() && std::chrono::steady_clock::now() < deadline) drive.step();
        const bool transfersEnded = !Http::isBusy();
        drive.wait(1);
        const bool isRunning = !Director::get().hasEnded() && dynamic_cast<HomeScene*>(runningScene()) != nullptr;
        const std::int64_t growth = residentBytes("VmHWM") - atStart;
        return fmt::format("{} {:d} {:d} {:d}", growth, reachedHome, isRunning, transfersEnded);
    }

    void serve(const httplib::Request& request, httplib::Response& response) {
        const bool isTarget = request.path == GetParam().path;
        if (isTarget) ++mRequests;
        const Answer answer = isTarget ? mAnswer.load() : Answer::Sound;
        if (answer == Answer::Sound) {
            response.set_content(soundAnswer(request.path, mContentFolder), "application/octet-stream");
        } else {
            misbehave(answer, response);
        }
    }

    std::atomic<Answer> mAnswer = Answer::Sound;
    std::atomic<int> mRequests = 0;
    const std::string mContentFolder = Files::getAssetPath() + "../content/";
    LoopbackServer server{[this](httplib::Server& routes) {
        const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
            serve(request, response);
        };
        routes.Get(".*", handler);
        routes.Post(".*", handler);
    }};
};

TEST_P(HostileServerTest, TheGamePlaysOnWithinItsMemory) {
    const Outcome usual = play(Answer::Sound);
    ASSERT_TRUE(usual.reachedHome && usual.isRunning && usual.transfersEnded);
    ASSERT_GT(usual.requests, 0);
    ASSERT_GE(usual.peakGrowth, 0);

    const std::pair<Answer, const char*> answers[] = {{Answer::Oversized, "oversized"},
                                                      {Answer::Announced, "announced"},
                                                      {Answer::Endless, "endless"},
                                                      {Answer::Stalled, "stalled"},
                                                      {Answer::Malformed, "malformed"}};
    for (const auto& [answer, name] : answers) {
        const Outcome run = play(answer);
        EXPECT_TRUE(run.reachedHome) << name;
        EXPECT_TRUE(run.isRunning) << name;
        EXPECT_TRUE(run.transfersEnded) << name;
        EXPECT_GT(run.requests, 0) << name;
        EXPECT_LT(run.peakGrowth - usual.peakGrowth, kAllowedGrowth)
            << name << ": " << run.peakGrowth / 1'000'000 << " MB more at the peak, usually "
            << usual.peakGrowth / 1'000'000;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReply, HostileServerTest, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
