#include <fmt/format.h>

#include "jobs/Runner.h"
#include "music/MusicJobs.h"
#include "text/TextJobs.h"

namespace {

constexpr const char* kUsage =
    "usage: tonvale-bake SOURCES BUILD    bake SOURCES into BUILD/assets and BUILD/content\n";

int bakeAll(const bake::fs::path& sources, const bake::fs::path& folder) {
    if (!bake::fs::is_directory(sources)) {
        throw bake::Error({sources.string()}, "is not a folder");
    }
    bake::Plan plan(sources);
    bake::planCopies(plan);
    bake::planStringTables(plan);
    bake::planMusic(plan);

    const bake::Outcome outcome = bake::runPlan(plan, folder);
    for (const std::string& error : outcome.errors) {
        fmt::print(stderr, "{}\n", error);
    }
    fmt::print("-- baked {} of {}, removed {}\n", outcome.baked, plan.jobs().size(), outcome.removed);
    return outcome.errors.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && !arguments[0].starts_with('-')) {
            return bakeAll(arguments[0], arguments[1]);
        }
        fmt::print(stderr, "{}", kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
