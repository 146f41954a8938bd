/*
 * Runs the game frame by frame on a clock that moves only when told to. Waits, taps, drags, keys
 * and text all pass through `step`, which advances the clock, runs one frame and throws if bad
 * assets were reported, so any of them can fail for that reason. Inputs are handed over between
 * frames, and the steps after them give the game time to answer. The time zone is kept for the
 * whole process rather than in the driver.
 */
#include "Driver.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "Finder.h"
#include "Runtime.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "io/Http.h"
#include "render/Snapshot.h"
#include "scene/Director.h"

namespace {

long framesIn(double seconds) {
    // Rounds to the nearest frame: 0.05 s is 3 frames, and 0.005 s is none, so a very short wait
    // may run nothing.
    return std::lround(seconds / Director::kUpdateSeconds);
}

}  // namespace

Driver::Driver(Runtime& runtime, std::uint32_t seed) : mRuntime(runtime) {
    setDate("2026-03-10");
    Random::seed(seed);
}

void Driver::launch() {
    if (!mRuntime.launch(mRuntime.getSettings().size.value_or(Size(720, 1280)))) throw Failure("the launch failed");
}

void Driver::step() {
    // A real server needs real time: while one is being waited for, the stepped clock must not race ahead of it.
    if (Http::isBusy()) Http::waitForActivity(Director::kUpdateSeconds);
    // The clock moves first, so that the frame already sees the new time.
    Clock::advance(Director::kUpdateSeconds);
    // As in the window: in the background, time passes but the scene's updates do not.
    mRuntime.runFrame(mRuntime.isInBackground() ? 0 : Director::kUpdateSeconds);
    // Comes before the after-frame task, which therefore does not run for a frame with bad assets.
    if (const auto reports = Log::takeBadAssets(); !reports.empty()) {
        throw Failure(fmt::format("bad assets: {}", fmt::join(reports, "; ")));
    }
    if (mAfterFrame) mAfterFrame();
}

void Driver::wait(double seconds) {
    for (long frame = framesIn(seconds); frame > 0; --frame) step();
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the first step and once more after the last: 10 s allow 600
    // steps and 601 tests, and 0 s still tests once.
    for (long frame = framesIn(seconds); !done(); --frame) {
        if (frame <= 0) return false;
        step();
    }
    return true;
}

Node* Driver::expect(std::string_view node) const {
    if (Node* found = Finder::find(node)) return found;
    throw Failure(fmt::format("\"{}\" is not on the screen", node));
}

void Driver::expectNot(std::string_view node) const {
    if (Finder::find(node)) throw Failure(fmt::format("\"{}\" is on the screen", node));
}

Node* Driver::until(std::string_view node, double seconds) {
    // The result can be ignored, because `expect` looks again and throws with the node's name if
    // the time ran out.
    waitUntil([node] { return Finder::find(node) != nullptr; }, seconds);
    return expect(node);
}

void Driver::untilGone(std::string_view node, double seconds) {
    waitUntil([node] { return Finder::find(node) == nullptr; }, seconds);
    expectNot(node);
}

void Driver::tap(Vec2 point) {
    Input::touchBegan(point);
    wait(0.05);
    Input::touchEnded(point);
    wait(0.05);
}

void Driver::tap(const Node* node) {
    if (!node) throw Failure("there is no node to tap");
    tap(node->getWorldBounds().center());
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    // At least one frame, which keeps the division below from being by zero. A drag of 0.1 s takes
    // 6 frames, moves a sixth of the way after each, and has reached `to` before the finger lifts.
    const long frames = std::max(framesIn(seconds), 1L);
    Input::touchBegan(from);
    for (long frame = 1; frame <= frames; ++frame) {
        step();
        Input::touchMoved(from + (to - from) * (static_cast<float>(frame) / frames));
    }
    Input::touchEnded(to);
    step();
}

void Driver::back() {
    Input::keyPressed(Key::Back);
    Input::keyReleased(Key::Back);
    step();
}

void Driver::type(std::string_view text) {
    Input::typeText(text);
    step();
}

void Driver::setDate(const std::string& day, const std::string& time) {
    // The -1 leaves it to `mktime` to find out whether summer time is in force on that day.
    std::tm local{.tm_isdst = -1};
    const std::string text = day + " " + time;
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M", &local);
    // `strptime` gives null on a mismatch, else the first character that it did not read; anything
    // left over is refused as well.
    if (!end || *end) throw Failure("expected a date as YYYY-MM-DD and a time as HH:MM, not " + text);
    Clock::setManual(std::mktime(&local));
}

namespace {

std::string deviceZone;

}  // namespace

void Driver::setZone(const std::string& zone) const {
    // The name becomes a path under the system's zone files: only one that names a zone there.
    constexpr std::size_t kMaxZoneLength = 64;
    const bool plain = !zone.empty() && zone.size() <= kMaxZoneLength && zone.front() != '/' &&
                       zone.find("..") == std::string::npos &&
                       zone.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/_+-") ==
                           std::string::npos;
    std::error_code error;
    // With an error code the check returns false where it would otherwise throw, and a folder such
    // as "Europe" is refused too, not being a regular file.
    if (!plain || !std::filesystem::is_regular_file("/usr/share/zoneinfo/" + zone, error)) {
        throw Failure("no time zone is called " + zone);
    }
    deviceZone = zone;
    if (!mRuntime.isLaunched()) useZone(zone);
}

const std::string& Driver::zone() {
    return deviceZone;
}

void Driver::useZone(const std::string& zone) {
    // An empty name means that no zone was set, and leaves the process's own TZ as it is.
    if (zone.empty()) return;
    deviceZone = zone;
    setenv("TZ", zone.c_str(), 1);
    tzset();
}

void Driver::shot(const std::string& path) const {
    if (!Snapshot::save(path)) throw Failure("cannot save the picture " + path);
}
