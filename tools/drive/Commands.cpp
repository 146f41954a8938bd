/*
 * Turns the words of one script line into calls on the driver, the store and the clock.
 * `runCommand` looks the first word up in a table, checks the number of arguments, launches the
 * game if the command needs it, and hands the rest to the entry's function as a `Call`. Whatever
 * does not hold or cannot be read throws `Driver::Failure`, so a command that returns has passed.
 * The same table supplies the usage texts.
 */
#include "Commands.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <span>

#include <fmt/format.h>

#include "Autoplay.h"
#include "Driver.h"
#include "Finder.h"
#include "Monkey.h"
#include "Runtime.h"
#include "app/SavedValue.h"
#include "core/Clock.h"
#include "io/Audio.h"
#include "io/Store.h"
#include "scene/Director.h"

namespace {

/// A command's words, and the driver that they are for.
struct Call {
    Driver& driver;
    // A view into the caller's vector, without the command's own name; a `Call` must not outlive
    // that vector.
    std::span<const std::string> words;

    const std::string& operator[](std::size_t index) const { return words[index]; }
    Vec2 point(std::size_t index) const { return {number(index), number(index + 1)}; }

    // An absent word gives the fallback, while a word that is there must be a number to its last
    // character. `from_chars` stops at the first character that it cannot use, and `*end` is zero
    // only at the end of the string: "1.5" passes, "1.5s" leaves `end` at the "s" and throws.
    double number(std::size_t index, double fallback = 0) const {
        if (index >= words.size()) return fallback;
        const std::string& word = words[index];
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || *end) throw Driver::Failure("expected a number, not " + word);
        return value;
    }
};

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t fewest, most;
    void (*run)(Call);
    // True unless an entry says otherwise, so an entry that leaves it out launches the game on its
    // first use.
    bool needsGame = true;
};

void expectEqual(std::string_view what, std::string_view actual, std::string_view expected) {
    if (actual != expected) throw Driver::Failure(fmt::format("{} is \"{}\", not \"{}\"", what, actual, expected));
}

void set(Call call, const std::string& key, const std::string& value) {
    if (call.driver.runtime().isLaunched()) throw Driver::Failure("the save can be set only before the launch");
    Store::setString(key, value);
}

void tap(Call call) {
    // The count of words decides: two are a point, one is a node. A node's text with a space in it
    // must therefore arrive as a single word.
    call.words.size() == 2 ? call.driver.tap(call.point(0)) : call.driver.tap(call[0]);
}

void expectQuit(Call call) {
    if (!call.driver.waitUntil([] { return Director::get().hasEnded(); })) throw Driver::Failure("the game goes on");
}

void monkey(Call call) {
    // This tests whether there is a value, not whether it is above zero: a quit on the very last
    // input gives 0 and still asks for a new launch.
    if (const auto inputsLeft = runMonkey(call.driver, static_cast<int>(call.number(0)))) {
        throw MonkeyRelaunch{*inputsLeft};
    }
}

void expectMusic(Call call) {
    const std::string playing = Audio::isMusicPlaying() ? Audio::getMusicPath() : "none";
    // The end of the path is enough, so a script can leave out the folders. When it does not
    // match, the two texts cannot be equal either, and `expectEqual` serves here to throw with
    // both of them in its message.
    if (!playing.ends_with(call[0])) expectEqual("the music", playing, call[0]);
}

/// The node's centre lies within DISTANCE (1 by default) of X Y, in the window's points.
void expectAt(Call call) {
    const Vec2 center = call.driver.expect(call[0])->getWorldBounds().center();
    const Vec2 wanted = call.point(1);
    // A node exactly at the limit passes: with the default of 1, a centre at 360 641 is still at
    // 360 640.
    if (center.distance(wanted) > call.number(3, 1)) {
        throw Driver::Failure(
            fmt::format("{} is at {:.0f} {:.0f}, not {:.0f} {:.0f}", call[0], center.x, center.y, wanted.x, wanted.y));
    }
}

constexpr auto kCoinsKey = "golds_sec";
constexpr bool kAnyTime = false;

// Name, argument help, fewest and most arguments, function, and whether the game must run. The
// counts leave out the command's name and have to agree with the indices that the function reads,
// since `Call::operator[]` and `point` do not give a missing word a default as `number` does.
const Command kCommands[] = {
    {"wait", "SECONDS", 1, 1, [](Call c) { c.driver.wait(c.number(0)); }},
    {"until", "NODE [SECONDS]", 1, 2, [](Call c) { c.driver.until(c[0], c.number(1, Driver::kPatience)); }},
    {"until-not", "NODE [SECONDS]", 1, 2, [](Call c) { c.driver.untilGone(c[0], c.number(1, Driver::kPatience)); }},
    {"expect", "NODE", 1, 1, [](Call c) { c.driver.expect(c[0]); }},
    {"expect-not", "NODE", 1, 1, [](Call c) { c.driver.expectNot(c[0]); }},
    {"expect-at", "NODE X Y [DISTANCE]", 3, 4, expectAt},
    {"expect-music", "END-OF-PATH | none", 1, 1, expectMusic},
    {"expect-quit", "", 0, 0, expectQuit},
    // As the system or a flat battery would: nothing is saved, nothing is closed.
    {"kill", "", 0, 0, [](Call) { std::raise(SIGKILL); }, kAnyTime},
    {"tap", "NODE | X Y", 1, 2, tap},
    {"drag", "X1 Y1 X2 Y2 SECONDS", 5, 5, [](Call c) { c.driver.drag(c.point(0), c.point(2), c.number(4)); }},
    {"wheel", "X Y NOTCHES", 3, 3, [](Call c) { Input::wheel(c.point(0), static_cast<float>(c.number(2))); }},
    {"type", "TEXT", 1, 1, [](Call c) { c.driver.type(c[0]); }},
    {"back", "", 0, 0, [](Call c) { c.driver.back(); }},
    {"background", "", 0, 0, [](Call c) { c.driver.runtime().enterBackground(); }},
    {"foreground", "", 0, 0, [](Call c) { c.driver.runtime().enterForeground(); }},
    {"autoplay", "[SECONDS]", 0, 1, [](Call c) { autoplay(c.driver, c.number(0, Autoplayer::kLongestRun)); }},
    {"human", "REACTION SPEED AIM [SEED] [SECONDS]", 3, 5,
     [](Call c) {
         // The optional words go by position, so a script that gives SECONDS has to give SEED too.
         const Hand hand{.reaction = c.number(0),
                         .speed = static_cast<float>(c.number(1)),
                         .aimError = static_cast<float>(c.number(2)),
                         .seed = static_cast<std::uint32_t>(c.number(3, 1))};
         autoplay(c.driver, c.number(4, Autoplayer::kLongestRun), hand);
     }},
    {"monkey", "COUNT", 1, 1, monkey},
    {"tree", "", 0, 0, [](Call) { fmt::print("{}", Finder::describeTree()); }},
    {"shot", "FILE.png", 1, 1, [](Call c) { c.driver.shot(c[0]); }},
    // Local time in the zone of TZ; noon unless a time is given.
    {"date", "YYYY-MM-DD [HH:MM]", 1, 2,
     [](Call c) { c.words.size() == 2 ? Driver::setDate(c[0], c[1]) : Driver::setDate(c[0]); }, kAnyTime},
    {"zone", "NAME", 1, 1, [](Call c) { c.driver.setZone(c[0]); }, kAnyTime},
    // The device is away: the date and the real time both move on, and the game runs no frame meanwhile. A date alone
    // is the clock set by hand, which real time does not follow.
    {"sleep", "SECONDS", 1, 1, [](Call c) { Clock::advance(c.number(0)); }, kAnyTime},
    {"set", "KEY VALUE", 2, 2, [](Call c) { set(c, c[0], c[1]); }, kAnyTime},
    {"set-coins", "COUNT", 1, 1, [](Call c) { set(c, kCoinsKey, encodeSavedValue(c[0])); }, kAnyTime},
    {"get", "KEY", 1, 1, [](Call c) { fmt::print("{} {}\n", c[0], Store::getString(c[0])); }, kAnyTime},
    {"expect-key", "KEY VALUE", 2, 2, [](Call c) { expectEqual(c[0], Store::getString(c[0]), c[1]); }, kAnyTime},
    {"expect-coins", "COUNT", 1, 1,
     [](Call c) { expectEqual("the saved coin total", decodeSavedValue(Store::getString(kCoinsKey)), c[0]); },
     kAnyTime},
};

}  // namespace

void runCommand(Driver& driver, const std::vector<std::string>& words) {
    // `words` must hold at least the command's name, as `front` of an empty vector is undefined.
    const Command* command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) throw Driver::Failure("unknown command " + words.front());

    const Call call{driver, std::span(words).subspan(1)};
    if (call.words.size() < command->fewest || call.words.size() > command->most) {
        throw Driver::Failure(fmt::format("usage: {} {}", command->name, command->arguments));
    }
    // Launching comes after the checks, so a misspelled name or a wrong count fails without
    // starting the game. Commands marked `kAnyTime` skip it, which lets `set` write the save while
    // that is still allowed.
    if (command->needsGame && !driver.runtime().isLaunched()) driver.launch();
    command->run(call);
}

std::string describeCommands() {
    std::string text;
    for (const Command& command : kCommands) text += fmt::format("  {} {}\n", command.name, command.arguments);
    return text;
}
