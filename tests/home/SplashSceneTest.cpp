#include "home/SplashScene.h"

#include <atomic>

#include <gmock/gmock.h>

#include "app/Names.h"
#include "app/Payloads.h"
#include "core/Actor.h"
#include "core/Clock.h"
#include "home/HomeScene.h"
#include "io/Addresses.h"
#include "java/JavaVm.h"
#include "player/GameData.h"
#include "songs/UpdateCheckManager.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using StartUp = GameTest;
using testing::ElementsAre;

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
    EXPECT_NEAR(Clock::monotonic() - start, 101 * 0.032, 0.02);

    postUpdateState(-1);
    drive.expectNot(nodeName::kCheckError);
}

TEST_F(StartUp, TheReminderIsAtTheNextHalfPastSevenThatIsAMinuteAway) {
    const std::int64_t halfPastSeven = Clock::nowSeconds() + 7 * 3600 + 1800;
    JavaVm::get().record();
    for (const auto& [early, delay] : {std::pair{27000, 27000}, {60, 60}, {59, 86459}, {-3600, 82800}}) {
        Clock::setManual(halfPastSeven - early);
        showScene(SplashScene::create());
        EXPECT_THAT(JavaVm::get().takeCalls("addNoti"), ElementsAre(testing::HasSubstr(fmt::format("({})", delay))));
    }
}

TEST_F(StartUp, AFailedUpdateStopsItForGood) {
    drive.launch();
    drive.until("Loading...10%");
    postUpdateState(-1);
    postUpdateState(-1);
    EXPECT_EQ(Finder::findAll(nodeName::kCheckError).size(), 1);
    drive.expectNot("OK");

    drive.back();
    drive.wait(8);
    drive.expect("Loading...10%");
    EXPECT_FALSE(Director::get().hasEnded());
    drive.tap("OK");
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(StartUp, AnErrorFromTheUpdateServerStillLeadsHome) {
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
    const RefPtr<Actor> watcher = makeRef<Actor>();
    watcher->observe(notice::kHotUpdateCheckList, [&](Ref* state) { states.push_back(*IntRef::from(state)); });

    drive.launch();
    ASSERT_TRUE(drive.waitUntil([] { return dynamic_cast<HomeScene*>(runningScene()) != nullptr; }));
    EXPECT_EQ(listRequests, 1);
    EXPECT_THAT(states, ElementsAre(UpdateCheckManager::kRequested, UpdateCheckManager::kNothingToUpdate));
}
