/*
 * Puts a runtime on a temporary save folder with an empty scene on stage, either in the test's own
 * process or in a child process for one session. Both ways prepare settings, texts and stage
 * through the same helpers, and both end by failing if a bad asset was logged. The Director, the
 * language manager and the clock are global state, so a session that should begin like a fresh
 * start gets its own process. Only the save folder and the boot clock pass from one session to the
 * next.
 */
#include "support/GameTest.h"

#include <new>
#include <system_error>

#include <sys/mman.h>

#include "app/MultiLanguageManager.h"
#include "app/StringTable.h"
#include "core/Clock.h"
#include "core/Translation.h"

namespace {

/// TONVALE_SIZE=720x1600 shows a test's screens on another display.
Settings savingIn(const TemporaryFolder& folder, Settings settings) {
    settings.dataDir = folder.path();
    if (const char* size = std::getenv("TONVALE_SIZE")) settings.apply({"--size", size});
    return settings;
}

void putOnStage(Scene* scene) {
    Director::get().replaceScene(scene);
    // A frame of zero length makes the new scene the running one before this returns, without
    // moving time on.
    Director::get().runFrame(0);
}

void showEmptyScene(const Settings& settings) {
    // Without a size in the settings, the Director keeps the one it has.
    if (settings.size) {
        Director::get().setFrameSize(*settings.size);
        Director::get().setWinSize(*settings.size);
    }
    MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
    Translation::setLookup(getLocalString);
    putOnStage(Scene::create());
}

void expectNoBadAssets() {
    // Comparing with an empty list, rather than asking for emptiness, prints the offending entries
    // when it fails.
    EXPECT_EQ(Log::takeBadAssets(), std::vector<std::string>());
}

}  // namespace

// `saveFolder` is declared before `runtime`, so its path exists when the settings are made, and
// the folder outlives the runtime.
GameTest::GameTest(Settings settings) : runtime(savingIn(saveFolder, std::move(settings))), drive(runtime) {
    showEmptyScene(runtime.getSettings());
}

void GameTest::TearDown() {
    expectNoBadAssets();
}

void GameTest::showScene(Scene* scene) {
    putOnStage(scene);
}

namespace {

/// The device's start clock, which goes on from one session to the next as the driver's restarts keep it: memory
/// that the child processes share.
double& bootSecondsHandedOver() {
    static double* shared = [] {
        void* memory = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        // mmap reports failure with MAP_FAILED, which is not null.
        if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        return new (memory) double(0);
    }();
    return *shared;
}

}  // namespace

void sleepDays(double days) {
    Clock::advance(days * 86400);
}

void playSession(const TemporaryFolder& folder, const std::function<void(Driver&)>& session, Settings settings) {
    // Must be called before the fork: a mapping first made in a child would be unknown to the
    // parent and to later sessions, which would start from 0 again.
    double& bootSeconds = bootSecondsHandedOver();
    const int status = runInChildProcess([&] {
        Runtime runtime(savingIn(folder, settings));
        Driver drive(runtime);
        Clock::setManualBoot(bootSeconds);
        showEmptyScene(runtime.getSettings());
        session(drive);
        // Written to the shared page, so the next session goes on from here. If this one ends
        // before this line, the next starts from the old value.
        bootSeconds = Clock::bootNow().seconds;
        expectNoBadAssets();
        // Failed expectations are recorded in the child's memory only, so the exit status has to
        // carry them to the parent.
        return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
    EXPECT_EQ(status, EXIT_SUCCESS) << "the session failed";
}
