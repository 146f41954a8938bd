#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <iterator>
#include <new>
#include <span>
#include <stdexcept>
#include <system_error>

#include <CLI/CLI.hpp>
#include <sys/mman.h>

#include "Commands.h"
#include "Driver.h"
#include "Process.h"
#include "Runtime.h"
#include "Script.h"
#include "core/Clock.h"

namespace {

struct Options {
    std::string script;
    std::uint32_t seed = 1;
    std::vector<std::string> forTheGame;
};

bool is(const ScriptLine& line, std::string_view command) {
    return line.words.front() == command;
}

bool endsLaunch(const ScriptLine& line) {
    return is(line, "restart") || is(line, "reboot");
}

/// The seconds that a reboot keeps the device off.
double offFor(const ScriptLine& line) {
    double seconds = -1;
    if (line.words.size() == 2) {
        const std::string& word = line.words[1];
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
        if (error != std::errc() || end != word.data() + word.size()) seconds = -1;
    }
    if (!(seconds >= 0)) throw std::runtime_error(line.place + ": expected reboot SECONDS");
    return seconds;
}

void reportFailure(const Driver& driver, const ScriptLine& line, const char* reason) {
    fmt::print(stderr, "{}: {}\n", line.place, reason);
    if (!driver.runtime().isLaunched()) return;
    const std::string picture = "drive-failure.png";
    driver.shot(picture);
    fmt::print(stderr, "the screen is saved as {}\n", picture);
}

/// What a launch hands on to the next, through memory that the child processes share.
struct Handover {
    /// The clock and the device's start clock with its start number, from each launch to the next: a restart is of the
    /// game, a reboot of the device.
    std::int64_t date = 0;
    double bootSeconds = 0;
    int start = 0;
    /// The device's time zone, which the next launch reads.
    std::array<char, 65> zone{};
    /// Where a monkey was when the game quit under it, and how many of its inputs are left.
    std::size_t monkeyLine = 0;
    int monkeyInputsLeft = 0;
};

std::array<char, 65> zoneOf(const std::string& name) {
    // Driver::setZone allows no longer name.
    std::array<char, 65> zone{};
    name.copy(zone.data(), zone.size() - 1);
    return zone;
}

/// The status of a launch that a monkey wants repeated; the game itself never exits with it.
constexpr int kRelaunch = 75;

/// One launch of the game.
int playSession(std::span<const ScriptLine> lines, Settings settings, std::uint32_t seed, Handover& handover) {
    for (const ScriptLine& line : lines) {
        if (is(line, "option")) settings.apply({line.words.begin() + 1, line.words.end()});
    }
    Driver::useZone(handover.zone.data());
    Runtime runtime(settings);
    Driver driver(runtime, seed);
    if (handover.date != 0) {
        Clock::setManual(handover.date);
        Clock::setManualBoot(handover.bootSeconds, handover.start);
    }

    for (std::size_t index = 0; index < lines.size(); ++index) {
        const ScriptLine& line = lines[index];
        try {
            if (!is(line, "option")) runCommand(driver, line.words);
        } catch (const Driver::Failure& failure) {
            reportFailure(driver, line, failure.what());
            return EXIT_FAILURE;
        } catch (const MonkeyRelaunch& relaunch) {
            fmt::print("{}: the game quit with {} monkey inputs left, and is launched again\n", line.place,
                       relaunch.inputsLeft);
            handover = {
                Clock::nowSeconds(), Clock::bootNow().seconds, Clock::manualStart(), zoneOf(Driver::zone()), index,
                relaunch.inputsLeft};
            return kRelaunch;
        }
    }
    handover.date = Clock::nowSeconds();
    handover.bootSeconds = Clock::bootNow().seconds;
    handover.start = Clock::manualStart();
    handover.zone = zoneOf(Driver::zone());
    return EXIT_SUCCESS;
}

/// The session again from the monkey that the game quit under, with its options and the rest of its inputs.
std::vector<ScriptLine> resumeMonkey(const std::vector<ScriptLine>& session, const Handover& handover) {
    const auto monkey = session.begin() + static_cast<std::ptrdiff_t>(handover.monkeyLine);
    std::vector<ScriptLine> rest;
    std::copy_if(session.begin(), monkey, std::back_inserter(rest),
                 [](const auto& line) { return is(line, "option"); });
    rest.push_back({monkey->place, {"monkey", std::to_string(handover.monkeyInputsLeft)}});
    rest.insert(rest.end(), monkey + 1, session.end());
    return rest;
}

int play(const Options& options) {
    const TemporaryFolder scratch;
    Settings settings{.dataDir = scratch.path()};
    settings.apply(options.forTheGame);
    void* shared = mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    auto* handover = new (shared) Handover;

    const std::vector<ScriptLine> lines = readScript(options.script);
    for (auto first = lines.begin();;) {
        const auto last = std::find_if(first, lines.end(), endsLaunch);
        // Checked before the launch, which a script that cannot be played should not begin.
        const double off = last != lines.end() && is(*last, "reboot") ? offFor(*last) : 0;
        std::vector<ScriptLine> session(first, last);
        const auto launch = [&] { return playSession(session, settings, options.seed, *handover); };
        int status = runInChildProcess(launch);
        for (; status == kRelaunch; status = runInChildProcess(launch)) session = resumeMonkey(session, *handover);
        if (status != EXIT_SUCCESS || last == lines.end()) return status;
        if (is(*last, "reboot")) {
            // Off, with the date going on, and started again: real time begins anew under another start.
            handover->date += std::llround(off);
            handover->bootSeconds = 0;
            ++handover->start;
        }
        first = last + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Tonvale from a script, without a window", "tonvale-drive");
    app.add_option("SCRIPT", options.script, "The script; - for standard input")->required();
    app.add_option("--seed", options.seed, "Seed of the random engine");
    for (const std::string name : {"--data-dir", "--asset-dir", "--size", "--log-level"}) {
        const auto passOn = [&options, name](const std::string& value) {
            options.forTheGame.insert(options.forTheGame.end(), {name, value});
        };
        app.add_option_function<std::string>(name, passOn, "As for tonvale");
    }
    app.footer(
        "Without --data-dir the save is a new, temporary one. Commands:\n" + describeCommands() +
        "  option --NAME [VALUE]   a setting of tonvale, for this launch\n"
        "  restart                 quit, and launch again on the same save\n"
        "  reboot SECONDS          quit, the device off that long, and launch again on the same save\n"
        "  include FILE\n"
        "NODE is a name, a picture's path or a label's text; \"a > b\" is a b below an a, \"b#2\" the second b.\n"
        "date sets the clock as a player would, and real time does not follow it; sleep is the device away:\n"
        "the date and real time move on together, and no frame runs. Real time goes on across restarts, and begins\n"
        "again with a reboot, which moves the date on. zone changes the device's time zone, which the game reads at\n"
        "its next launch.");
    CLI11_PARSE(app, argc, argv);

    try {
        return play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tonvale-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
