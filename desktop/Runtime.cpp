#include "Runtime.h"

#include <filesystem>

#include "app/AppDelegate.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "io/Http.h"
#include "io/Store.h"
#include "java/JavaPart.h"
#include "scene/Director.h"
#include "services/LocalServices.h"

namespace {

/// A build bakes the assets beside the folder of its programs; an install puts them under share/, beside games/.
std::string packagedAssets() {
    const std::string program = Files::getProgramPath();
    for (const char* folder : {"../assets", "../share/tonvale/assets"}) {
        std::error_code error;
        if (std::filesystem::is_directory(program + folder, error)) return program + folder;
    }
    return program + "../assets";
}

}  // namespace

Runtime::Runtime(Settings settings) : mSettings(std::move(settings)) {
    Files::setRoots(mSettings.assetDir.empty() ? packagedAssets() : mSettings.assetDir, mSettings.dataDir);
    if (!Files::isDirectory("data")) throw std::runtime_error("the game's assets are not in " + Files::getAssetPath());
    Store::open(Files::getWritablePath());
    if (!Log::openFile(Files::getWritablePath() + "tonvale.log", mSettings.logLevel)) {
        Log::warn("no log can be written in {}", Files::getWritablePath());
    }
    Addresses::get() = mSettings.addresses;
    LocalServices::install(Files::getAssetPath() + "../content");
    JavaPart::install(mSettings);
}

Runtime::~Runtime() {
    Director::get().shutDown();
    Http::cancelAll();
    Audio::close();
    Store::close();
}

bool Runtime::launch(Size frameSize) {
    Director::get().setFrameSize(frameSize);
    mApplication = std::make_unique<AppDelegate>(mSettings.assetKey);
    if (!mApplication->applicationDidFinishLaunching()) return false;
    runFrame(0);
    return true;
}

void Runtime::runFrame(double seconds) {
    Http::poll();
    Director::get().runFrame(seconds);
    Store::commit();
}

void Runtime::enterBackground() {
    if (!mApplication || std::exchange(mInBackground, true)) return;
    mApplication->applicationDidEnterBackground();
    Store::commit();
}

void Runtime::enterForeground() {
    if (mApplication && std::exchange(mInBackground, false)) mApplication->applicationWillEnterForeground();
}
