#include "support/GameTest.h"

#include "app/MultiLanguageManager.h"
#include "app/StringTable.h"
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
    Director::get().runFrame(0);
}

void showEmptyScene(const Settings& settings) {
    if (settings.size) {
        Director::get().setFrameSize(*settings.size);
        Director::get().setWinSize(*settings.size);
    }
    MultiLanguageManager::getInstance()->init(MultiLanguageManager::kLanguageListFile);
    Translation::setLookup(getLocalString);
    putOnStage(Scene::create());
}

void expectNoBadAssets() {
    EXPECT_EQ(Log::takeBadAssets(), std::vector<std::string>());
}

}  // namespace

GameTest::GameTest(Settings settings) : runtime(savingIn(saveFolder, std::move(settings))), drive(runtime) {
    showEmptyScene(runtime.getSettings());
}

void GameTest::TearDown() {
    expectNoBadAssets();
}

void GameTest::showScene(Scene* scene) {
    putOnStage(scene);
}

void playSession(const TemporaryFolder& folder, const std::function<void(Driver&)>& session, Settings settings) {
    const int status = runInChildProcess([&] {
        Runtime runtime(savingIn(folder, settings));
        Driver drive(runtime);
        showEmptyScene(runtime.getSettings());
        session(drive);
        expectNoBadAssets();
        return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
    });
    EXPECT_EQ(status, EXIT_SUCCESS) << "the session failed";
}
