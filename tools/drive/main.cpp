#include <algorithm>
#include <span>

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

void reportFailure(const Driver& driver, const ScriptLine& line, const char* reason) {
    fmt::print(stderr, "{}: {}\n", line.place, reason);
    if (!driver.runtime().isLaunched()) return;
    const std::string picture = "drive-failure.png";
    driver.shot(picture);
    fmt::print(stderr, "the screen is saved as {}\n", picture);
}

/// One launch of the game. `date` carries the clock from each launch to the next.
int playSession(std::span<const ScriptLine> lines, Settings settings, std::uint32_t seed, std::int64_t& date) {
    for (const ScriptLine& line : lines) {
        if (is(line, "option")) settings.apply({line.words.begin() + 1, line.words.end()});
    }
    Runtime runtime(settings);
    Driver driver(runtime, seed);
    if (date != 0) Clock::setManual(date);

    for (const ScriptLine& line : lines) {
        try {
            if (!is(line, "option")) runCommand(driver, line.words);
        } catch (const Driver::Failure& failure) {
            reportFailure(driver, line, failure.what());
            return EXIT_FAILURE;
        }
    }
    date = Clock::nowSeconds();
    return EXIT_SUCCESS;
}

int play(const Options& options) {
    const TemporaryFolder scratch;
    Settings settings{.dataDir = scratch.path()};
    settings.apply(options.forTheGame);
    auto* date = static_cast<std::int64_t*>(
        mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    const std::vector<ScriptLine> lines = readScript(options.script);
    for (auto first = lines.begin();;) {
        const auto last = std::find_if(first, lines.end(), [](const auto& line) { return is(line, "restart"); });
        const int status = runInChildProcess([&] { return playSession({first, last}, settings, options.seed, *date); });
        if (status != EXIT_SUCCESS || last == lines.end()) return status;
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
    app.footer("Without --data-dir the save is a new, temporary one. Commands:\n" + describeCommands() +
               "  option --NAME [VALUE]   a setting of tonvale, for this launch\n"
               "  restart                 quit, and launch again on the same save\n"
               "  include FILE\n"
               "NODE is a name, a picture's path or a label's text; \"a > b\" is a b below an a, \"b#2\" the second b.");
    CLI11_PARSE(app, argc, argv);

    try {
        return play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tonvale-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
