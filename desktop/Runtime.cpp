#include "Runtime.h"

#include <sys/stat.h>

#include "app/AppDelegate.h"
#include "io/Audio.h"
#include "io/Files.h"
#include "io/Http.h"
#include "io/Memory.h"
#include "io/OwnFiles.h"
#include "io/Store.h"
#include "java/JavaPart.h"
#include "scene/Director.h"
#include "services/LocalServices.h"

Runtime::Runtime(Settings settings) : mSettings(std::move(settings)) {
    // Before the window's and the sound's threads start.
    Memory::configure();
    // Whatever the game writes holds the player's data, down to the files that the libraries make for it.
    umask(077);
    Files::setRoots(mSettings.assetDir.empty() ? Files::getAssetPath() : mSettings.assetDir, mSettings.dataDir);
    if (!Files::isDirectory("data")) throw std::runtime_error("the game's assets are not in " + Files::getAssetPath());
    const std::string log = Files::getWritablePath() + "tonvale.log";
    if (std::string refusal = OwnFiles::refusal(log); !refusal.empty()) throw std::runtime_error(refusal);
    Store::open(Files::getWritablePath());
    if (!Log::openFile(log, mSettings.logLevel)) {
        Log::warn("no log can be written in {}", Files::getWritablePath());
    }
    Addresses::get() = mSettings.addresses;
    LocalServices::install(Files::getAssetPath() + "../content");
    JavaPart::install(mSettings);
}

Runtime::~Runtime() {
    Director::get().shutDown();
    Http::cancelAll();
    // The save before the sound, whose device may wait for a sound server that has stopped answering.
    Store::close();
    Audio::close();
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
    Audio::poll();
    Memory::giveBackIfAsked();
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
