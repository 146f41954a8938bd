// Resident memory, drawn with the real renderer off screen: the peak of a tour of every screen above that of a bare
// window, and what a long session keeps from song to song. Each side runs in a process of its own, forked from the
// same state, so what they share is charged to neither. The tour draws every frame, as the window does in play and
// after a touch, so that every picture that a screen shows is uploaded when it would be, and its peak is read as the
// highest that the process was resident at, never after memory has been given back.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>

#include "Autoplay.h"
#include "Benchmark.h"
#include "Commands.h"
#include "Driver.h"
#include "Finder.h"
#include "Process.h"
#include "Runtime.h"
#include "Script.h"
#include "app/Names.h"
#include "io/Store.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace {

constexpr Size kScreen{720, 1280};
constexpr double kResultSeconds = 4;
constexpr char kWordButton[] = "wordslevel/bottom_gold.png";

/// A field of /proc/self/status, such as VmHWM or VmRSS, in megabytes.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(field + ":")) continue;
        std::istringstream value(line.substr(field.size() + 1));
        double kilobytes = 0;
        if (value >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("this system does not report " + field);
}

/// Resident memory less what the allocator holds free. Pictures are decoded and dropped all the time, and where they
/// fall would move the resident figure by several megabytes from one moment to the next.
double keptMegabytes() {
    malloc_trim(0);
    return statusMegabytes("VmRSS");
}

/// What `work` returns in a process of its own.
double inChildProcess(const std::function<double()>& work) {
    void* shared = mmap(nullptr, sizeof(double), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("no memory can be shared with a child process");
    auto* result = static_cast<double*>(shared);
    const int status = runInChildProcess([&] {
        *result = work();
        return EXIT_SUCCESS;
    });
    const double value = *result;
    munmap(shared, sizeof(double));
    if (status != EXIT_SUCCESS) throw std::runtime_error("a measured process failed");
    return value;
}

std::unique_ptr<Surface> openScreen() {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    auto surface = Surface::open("", kScreen);
    if (!surface) throw std::runtime_error("nothing can be drawn here");
    return surface;
}

/// The running scene, as the window draws it.
void drawScene(const Surface& surface, DrawList& list) {
    list.reset(winSize());
    Director::get().collect(list);
    surface.getRenderer().draw(list, kScreen, Rect({}, kScreen), Color::Black);
    SDL_GL_SwapWindow(surface.getWindow());
    // A window on a display is flushed by its swap, which frees the textures that have been deleted. Off screen the
    // swap does nothing, and the driver would keep every one until the end.
    surface.getRenderer().finish();
}

/// The frame last drawn holds the pictures that it showed until a screen goes, as the window's does.
void holdAsTheWindowDoes(DrawList& list) {
    Director::get().setScreenGone([&list] { list.reset(winSize()); });
}

double peakOfBareWindow() {
    const auto surface = openScreen();
    surface->getRenderer().draw(DrawList(), kScreen, Rect({}, kScreen), Color::Black);
    SDL_GL_SwapWindow(surface->getWindow());
    surface->getRenderer().finish();
    return statusMegabytes("VmHWM");
}

/// A player past the first run, who has had the sign-in and the slot machine of the driver's first day.
void seedVeteran() {
    for (const auto& [key, value] : {std::pair{"mIsFirstGame", "false"},
                                     {"mMaxCheckpointNew", "1"},
                                     {"IsSignIn", "true"},
                                     {"mSignInState", "false"},
                                     {"mCurDay", "68"},
                                     {"refresh_slotmachines", "2026_3_10"}}) {
        Store::setString(key, value);
    }
}

/// A game given up three seconds in, and the replay from its result page.
constexpr char kGiveUp[] = R"(
until interfaceInterface
autoplay 3
back
wait 0.3
tap "mBgLayer > level7/mrqd_bt_1.png"
until mResetBtn 6
wait 4
tap mResetBtn
)";

// Every screen and dialog that a player meets often, each drawn at least once.
constexpr char kTour[] = R"(
until mSignInDialog
wait 0.5
tap mClaimBtn
until-not mSignInDialog
until level14/yinyue2.png
wait 1
tap HotSong
wait 0.5
tap NewSong
wait 0.5
tap VipSong
wait 0.5
tap AllSong
wait 0.5
tap mSlotMachinesBtn
until spFree
wait 0.5
tap spFree
until doubleBtn 8
wait 0.5
tap doubleBtn
until-not doubleBtn
tap NewUi/guanbi.png
until-not mSlotMachines
tap Checkpoint
wait 1
tap Shop
until mSlotMachines
wait 0.5
tap "mSlotMachines > NewUi/guanbi.png"
until-not mSlotMachines
tap skinBtn
wait 1.5
tap themeBtn
wait 1.5
tap goldBtn
wait 1.5
tap gunBtn
wait 1.5
tap Song
wait 0.5
tap Set
until SettingLayer
wait 0.5
tap level12/H_SZ_tiaojiecanshu.png
until mSensitivityLayer
wait 0.5
tap NewUi/music/tc_guanbi.png
until-not mSensitivityLayer
tap level12/H_SZ_yinle.png
until mCheckLayer
wait 1
tap earlier
tap confirm
until-not mCheckLayer
tap level12/H_SZ_xiazai.png
wait 1
tap setBtn
wait 0.5
tap level12/sz_ic_2.png
until mEvaluationDialog
wait 0.5
# The rating dialog's other button, which only closes it.
tap 463 515
until-not mEvaluationDialog
tap level12/H_SZ_ganxie.png
until mThanksDialog
wait 0.5
tap NewUi/music/tc_guanbi.png
until-not mThanksDialog
tap level12/sz_ic_3.png
until mLanguageLayer
wait 1
tap NewUi/guanbi.png
until-not mLanguageLayer
# The last rows lie under the lower edge of the list.
drag 360 500 360 900 0.3
wait 1
tap level12/H_SZ_youjian.png
until opinion/close_mail.png
wait 0.5
tap opinion/close_mail.png
until-not opinion/close_mail.png
tap level12/sz_ic_4.png
wait 1
tap setBtn
wait 0.5
tap setBtn
until-not SettingLayer
wait 0.5
tap Start#1
until interfaceInterface
wait 0.5
tap Hard
wait 0.3
drag 500 210 330 210 0.1
wait 0.5
tap newhardskinchoose/skin1.png
wait 0.5
tap newhardskinchoose/box1.png
wait 0.5
tap Easy
wait 0.3
autoplay
until mResetBtn 6
wait 4
tap mResetBtn
include give-up.inc
include give-up.inc
# The third game in a row brings the boss.
until comBossView
wait 1.7
tap 360 700
tap 360 700
tap 360 700
tap 360 700
tap 360 700
until comBossRewardView 9
wait 0.6
tap btnGet
until interfaceInterface
autoplay 3
back
wait 0.3
tap "mBgLayer > level7/mrqd_bt_1.png"
until mHomeSceneBtn 6
wait 4
tap mHomeSceneBtn
until level14/yinyue2.png
wait 1
)";

/// The tour's commands, as a script would give them.
std::vector<ScriptLine> tourLines() {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "tour.drive";
    std::ofstream(path) << kTour;
    std::ofstream(folder.path() + "give-up.inc") << kGiveUp;
    return readScript(path);
}

double peakAfterTour() {
    const std::vector<ScriptLine> tour = tourLines();
    const auto surface = openScreen();
    const TemporaryFolder save;
    DrawList list;
    Runtime runtime(Settings{.dataDir = save.path(), .size = kScreen});
    Driver drive(runtime);
    seedVeteran();
    // The next day, when the calendar and the slot machine are due.
    Driver::setDate("2026-03-11");
    holdAsTheWindowDoes(list);
    drive.setAfterFrame([&] { drawScene(*surface, list); });
    drive.launch();
    for (const ScriptLine& line : tour) {
        try {
            runCommand(drive, line.words);
        } catch (const Driver::Failure& failure) {
            throw std::runtime_error(
                fmt::format("the tour stopped at \"{}\": {}", fmt::join(line.words, " "), failure.what()));
        }
    }
    return statusMegabytes("VmHWM");
}

double measureMemoryOverBare() {
    const double bare = inChildProcess(peakOfBareWindow);
    return inChildProcess(peakAfterTour) - bare;
}

/// Plays the field on the screen to its end, as the driver's hand does, and draws now and then.
void playThrough(Driver& drive, const Surface& surface, DrawList& list) {
    constexpr long kFramesPerDrawing = 30;
    const long longest = std::lround(Autoplayer::kLongestRun / Director::kUpdateSeconds);
    drive.until(nodeName::kBlocksLayer);
    Autoplayer player;
    for (long frame = 0; !player.isOver(); ++frame) {
        if (frame > longest) throw std::runtime_error("a song did not end");
        player.act();
        drive.step();
        if (frame % kFramesPerDrawing == 0) drawScene(surface, list);
    }
}

// What the growth's player looks for, the uppermost first: the loadout lies over the last result page, and the boss's
// reward over the boss.
constexpr std::array<std::string_view, 7> kScreens{
    "interfaceInterface", "GameReliveDialog",    kWordButton, "comBossRewardView",
    "comBossView",        nodeName::kOverPrompt, "Start"};

/// The first of kScreens that is on the screen; empty when there is none.
std::string_view currentScreen() {
    const auto found = std::ranges::find_if(kScreens, [](std::string_view name) { return Finder::find(name); });
    return found == kScreens.end() ? std::string_view() : *found;
}

/// Steps until the screen is another than `screen`, and gives it.
std::string_view awaitScreenOtherThan(Driver& drive, std::string_view screen) {
    std::string_view shown;
    const auto isOther = [&] { return (shown = currentScreen()) != screen && !shown.empty(); };
    if (!drive.waitUntil(isOther, 2 * Driver::kPatience)) {
        throw std::runtime_error(fmt::format("the game is stuck on \"{}\"", screen));
    }
    return shown;
}

/// A result page holds the touches until its score has been counted, also for a dialog that comes up over it.
void awaitTouches(Driver& drive) {
    drive.untilGone(nodeName::kTouchPrompt, 2 * Driver::kPatience);
    drive.wait(1);
}

/// The way on from a screen that is not played: a row of the song list, no revive, the day's word, the boss's reward.
std::string buttonOn(std::string_view screen, int songRow) {
    if (screen == "Start") return fmt::format("Start#{}", songRow);
    if (screen == "GameReliveDialog") return "noBtn";
    if (screen == kWordButton) return kWordButton;
    return Finder::find("btnGet") ? "btnGet" : "btnClose";
}

// Songs are played to their end, by turns from the song list and again from their result page, with the boss after
// every third. Each result page counts one song.
double measureMemoryGrowth() {
    constexpr int kFirst = 10;
    constexpr int kLast = 100;
    constexpr int kReplays = 3;
    const auto surface = openScreen();
    const TemporaryFolder save;
    DrawList list;
    Runtime runtime(Settings{.dataDir = save.path(), .size = kScreen});
    Driver drive(runtime);
    seedVeteran();
    holdAsTheWindowDoes(list);
    drive.launch();
    double first = 0;
    int played = 0;
    for (std::string_view screen = awaitScreenOtherThan(drive, {});; screen = awaitScreenOtherThan(drive, screen)) {
        drive.wait(0.5);
        drawScene(*surface, list);
        if (screen == "interfaceInterface") {
            playThrough(drive, *surface, list);
        } else if (screen == "comBossView") {
            // The reward comes up when the time is out.
        } else if (screen == nodeName::kOverPrompt) {
            // The page takes touches once it is in and its score has been counted.
            drive.wait(kResultSeconds);
            awaitTouches(drive);
            if (++played == kFirst) first = keptMegabytes();
            if (played == kLast) return keptMegabytes() - first;
            drive.tap(played % kReplays == 0 ? "mHomeSceneBtn" : "mResetBtn");
        } else {
            awaitTouches(drive);
            drive.tap(buttonOn(screen, played / kReplays % 2 + 1));
        }
    }
}

const Benchmark kMemoryOverBare("memory_over_bare_mb", measureMemoryOverBare);
const Benchmark kMemoryGrowth("memory_growth_mb", measureMemoryGrowth);

}  // namespace
