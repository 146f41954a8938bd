/*
 * Checks the start of the game, from the splash scene's loading bar to the home scene, together
 * with the daily reminder it schedules. The tests disturb the start with update notices, a huge
 * table, a failing server and bad update lists, and each time the home scene must still be
 * reached. Those that expect home clear the first-game flag before launching. The last test runs
 * whole sessions over a shared save folder, because damage from one start may show only at the
 * next.
 */
#include "home/SplashScene.h"

#include <atomic>
#include <filesystem>

#include <gmock/gmock.h>

#include "app/Names.h"
#include "app/Payloads.h"
#include "core/Actor.h"
#include "core/Clock.h"
#include "home/HomeScene.h"
#include "io/Addresses.h"
#include "io/Files.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/UpdateCheckManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using StartUp = GameTest;
using testing::ElementsAre;

// Stands in for the update check by posting its notice directly, with the state as payload.
void postUpdateState(int state) {
    postNotification(notice::kHotUpdateCheckList, IntRef::create(state));
}

}  // namespace

TEST_F(StartUp, HandsOverOnTheTickAfterTheBarIsFull) {
    GameData::getInstance()->setIsFirstGame(false);
    JavaVm::get().record();
    drive.launch();
    EXPECT_THAT(JavaVm::get().takeCalls("hideSplashCover"), testing::SizeIs(1));
    const double start = Clock::monotonic();

    postUpdateState(2);
    drive.until("Loading...100%");
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    // A hundred ticks of 0.032 fill the bar and one more hands over, 3.232 in all. The tolerance
    // is less than a tick, so a start that is one tick early or late fails.
    EXPECT_NEAR(Clock::monotonic() - start, 101 * 0.032, 0.02);

    // A failure reported after the hand-over must not bring up the error on the home scene.
    postUpdateState(-1);
    drive.expectNot(nodeName::kCheckError);
}

TEST_F(StartUp, TheReminderIsAtTheNextHalfPastSevenThatIsAMinuteAway) {
    // Taken once, before the loop moves the clock. 7 * 3600 + 1800 is 27000 seconds, so the first
    // case is the clock's starting time.
    const std::int64_t halfPastSeven = Clock::nowSeconds() + 7 * 3600 + 1800;
    JavaVm::get().record();
    // Sixty seconds ahead is still today's reminder. At 59 it moves on a day, 59 + 86400 = 86459,
    // and an hour past the time leaves 86400 - 3600 = 82800.
    for (const auto& [early, delay] : {std::pair{27000, 27000}, {60, 60}, {59, 86459}, {-3600, 82800}}) {
        Clock::setManual(halfPastSeven - early);
        showScene(SplashScene::create());
        // Taking the calls empties the record, so each round sees the one reminder of its own
        // scene.
        EXPECT_THAT(JavaVm::get().takeCalls("addNoti"), ElementsAre(testing::HasSubstr(fmt::format("({})", delay))));
    }
}

TEST_F(StartUp, AFailedUpdateStillLeadsHome) {
    GameData::getInstance()->setIsFirstGame(false);
    drive.launch();
    drive.until("Loading...10%");
    // Posted while the bar is still filling, so the splash scene itself has to deal with the
    // failure.
    postUpdateState(-1);
    drive.expectNot(nodeName::kCheckError);
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    EXPECT_FALSE(Director::get().hasEnded());
}

TEST_F(StartUp, ATableInTheSaveFolderLargerThanTheMemoryIsRefusedAndTheStartGoesOn) {
    const std::string table = Files::getWritablePath() + "song/english/song_reward.csv";
    Files::write(table, "header\n");
    // Stretches the small file to 64 GiB without writing that data. On a file system with sparse
    // files this takes hardly any space, yet reading the file whole would exhaust memory.
    std::filesystem::resize_file(table, std::uintmax_t(64) << 30);
    GameData::getInstance()->setIsFirstGame(false);
    drive.launch();
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    // The file in the save folder holds no reward rows, so a positive reward has to come from
    // elsewhere.
    EXPECT_GT(SongManager::getInstance()->getSongsRewardByID(0, 0, 3), 0) << "the packaged table serves";
}

TEST_F(StartUp, AnErrorFromTheUpdateServerStillLeadsHome) {
    // Atomic because the server answers on its own threads. It is declared before the server, so
    // it outlives the handlers that count with it.
    std::atomic<int> listRequests = 0;
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/checkList/english/checkList.html", [&](const httplib::Request&, httplib::Response& response) {
            ++listRequests;
            response.status = 503;
        });
    });
    Addresses::get().contentServer = server.url();
    GameData::getInstance()->setIsFirstGame(false);
    std::vector<int> states;
    // Declared after `states`, so the observer is destroyed before the vector it fills.
    const RefPtr<Actor> watcher = makeRef<Actor>();
    watcher->observe(notice::kHotUpdateCheckList, [&](Ref* state) { states.push_back(*IntRef::from(state)); });

    drive.launch();
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    // One request means that the 503 is not retried. It ends as "nothing to update" rather than as
    // a failure.
    EXPECT_EQ(listRequests, 1);
    EXPECT_THAT(states, ElementsAre(UpdateCheckManager::kRequested, UpdateCheckManager::kNothingToUpdate));
}

/// Lists that once ended every start: a name too long to store, a dozen files that fill a small disk, a file that
/// the server never gives. Each start reaches home, and the data on the device stays whole.
TEST(StartUpAfterABadUpdate, ReachesHomeAtEveryStart) {
    // Left open on purpose: the loop appends twelve entries, and the table below adds the closing
    // brackets.
    std::string dozen = R"({"versionCode":3,"checkList":[{"name":"good.csv"})";
    for (int i = 0; i < 12; ++i) dozen += fmt::format(R"(,{{"name":"big{}.csv"}})", i);
    // `kept` is the exact content expected in the save folder. The name of 256 characters is one
    // over the usual limit of 255, and good.csv survives beside it. The large files add up to 12 *
    // 4 = 48 MiB and are not kept. With absent.csv in the list, not even good.csv stays.
    const struct {
        std::string list;
        std::vector<std::string> kept;
    } cases[] = {
        {fmt::format(R"({{"versionCode":3,"checkList":[{{"name":"{}"}},{{"name":"good.csv"}}]}})",
                     std::string(256, 'n')),
         {"good.csv"}},
        {dozen + "]}", {"good.csv"}},
        {R"({"versionCode":3,"checkList":[{"name":"good.csv"},{"name":"absent.csv"}]})", {}},
    };
    // Written by the test's loop and read by the server's threads, hence atomic. The handler uses
    // it to choose the list for the case in hand.
    std::atomic<std::size_t> current = 0;
    const std::string fourMegabytes(4 << 20, 'x');
    const LoopbackServer server([&](httplib::Server& routes) {
        routes.Get("/checkList/english/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            if (name == "checkList.html") {
                response.set_content(cases[current].list, "text/html");
            } else if (name == "good.csv") {
                response.set_content("id,reward\n1,2\n", "text/csv");
            } else if (name.starts_with("big")) {
                response.set_content(fourMegabytes, "text/csv");
            } else {
                // Names the server does not know, such as absent.csv, are refused.
                response.status = 503;
            }
        });
    });
    Settings settings;
    settings.addresses.contentServer = server.url();
    for (current = 0; current < std::size(cases); ++current) {
        // One folder for both starts of a list, so the second start meets whatever the first left
        // behind, and the next list begins with an empty one.
        const TemporaryFolder save;
        for (int start = 1; start <= 2; ++start) {
            const auto reachHome = [&](Driver& drive) {
                GameData::getInstance()->setIsFirstGame(false);
                drive.launch();
                EXPECT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }))
                    << "list " << current << ", start " << start;
            };
            server.awaitQuiet();
            playSession(save, reachHome, settings);
        }
        // Compares the full listing, so a leftover partial file would fail here as surely as a
        // missing one.
        EXPECT_EQ(Files::list(save.path() + "song/english/"), cases[current].kept) << "list " << current;
    }
}
