// tonvale-bench [NAME...] prints a line "name value" for each measurement, by default for all of them.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include <fmt/format.h>

#include "Benchmark.h"
#include "Process.h"

namespace {

// Runs in the child process that main starts, so its result is an exit status: exceptions are
// printed and turned into a failure, and so is a line that could not be flushed to stdout.
int measure(const std::string& name) {
    try {
        fmt::print("{} {:.2f}\n", name, Benchmark::all().at(name)());
        return std::fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> known;
    for (const auto& benchmark : Benchmark::all()) known.push_back(benchmark.first);
    const std::vector<std::string> names = argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : known;

    // All names are checked before the first measurement, so a misspelt last name does not cost
    // the time of those before it.
    for (const std::string& name : names) {
        if (Benchmark::all().contains(name)) continue;
        const bool isHelp = name == "--help" || name == "-h";
        fmt::print(isHelp ? stdout : stderr, "usage: tonvale-bench [NAME...]\nnames: {}\n", fmt::join(known, " "));
        return isHelp ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    int status = EXIT_SUCCESS;
    for (const std::string& name : names) {
        // A child for each name keeps a crash or leftover state from the next one. After a failure
        // the rest still run, but the exit status stays a failure.
        if (runInChildProcess([&] { return measure(name); }) == EXIT_SUCCESS) continue;
        fmt::print(stderr, "{} failed\n", name);
        status = EXIT_FAILURE;
    }
    return status;
}
