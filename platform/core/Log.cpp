/*
 * Sends log lines to one spdlog logger with a terminal sink and, once openFile() succeeds, a
 * rotating file sink. The terminal sink comes first in the list and stays there: openFile() and
 * eraseFile() cut the list back to it before they do anything else. Reports of bad assets also go
 * into a set, so that each is logged once until takeBadAssets() empties it.
 */
#include "core/Log.h"

#include <cstdio>
#include <set>
#include <utility>

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/OwnFiles.h"

namespace Log {
namespace {

constexpr std::size_t kMaxFileBytes = 2 << 20;

// Works only while Level keeps the order of spdlog's levels without gaps: Warning is 2, and debug
// + 2 is warn.
spdlog::level::level_enum toSpdlog(Level level) {
    return static_cast<spdlog::level::level_enum>(spdlog::level::debug + static_cast<int>(level));
}

struct State {
    State() {
        auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("tonvale: %l: %v");
        logger.sinks().push_back(terminal);
        logger.set_level(spdlog::level::debug);
        // Debug lines may wait in the buffer until a line of info or above flushes them.
        logger.flush_on(spdlog::level::info);
        // A full disk is the store's to report; the log just loses its lines.
        logger.set_error_handler([](const std::string&) {});
    }

    spdlog::logger logger{"tonvale"};
    std::string filePath;
    std::set<std::string> badAssets;
};

State& state() {
    // Never deleted, so that destructors of static objects can still log at exit.
    static auto* instance = new State;
    return *instance;
}

}  // namespace

void write(Level level, std::string_view text) {
    state().logger.log(toSpdlog(level), text);
}

bool openFile(const std::string& path, Level level) {
    auto& sinks = state().logger.sinks();
    sinks.resize(1);
    state().filePath.clear();
    // The log tells what the player did, so it is theirs alone, as the save is, and never written through a link.
    const int descriptor = OwnFiles::open(path, O_WRONLY | O_CREAT | O_APPEND);
    if (descriptor < 0) return false;
    ::fchmod(descriptor, 0600);
    ::close(descriptor);
    try {
        // One older file is kept beside the current one, so the log takes about 4 MiB at most.
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, kMaxFileBytes, 1));
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
    sinks.back()->set_level(toSpdlog(level));
    sinks.back()->set_pattern("%Y-%m-%d %T.%e %L %v");
    state().filePath = path;
    return true;
}

void eraseFile() {
    auto& sinks = state().logger.sinks();
    // Dropping the sink closes the file before it is deleted.
    sinks.resize(1);
    const std::string path = std::exchange(state().filePath, {});
    if (path.empty()) return;
    std::remove(path.c_str());
    std::remove(spdlog::sinks::rotating_file_sink_mt::calc_filename(path, 1).c_str());
}

void badAsset(std::string_view path, std::string_view problem) {
    // The key holds the problem too, so a second, different problem with the same path is still
    // logged.
    const auto [report, isNew] = state().badAssets.insert(fmt::format("{}: {}", path, problem));
    if (isNew) write(Level::Warning, *report);
}

std::vector<std::string> takeBadAssets() {
    const auto reports = std::exchange(state().badAssets, {});
    return {reports.begin(), reports.end()};
}

}  // namespace Log
