// The log goes to a file in the save folder; the terminal shows only warnings and errors. Any thread may write to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace Log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view text);

/// Starts writing everything from `level` up to the file, which only its user may read; false when it cannot be
/// opened.
bool openFile(const std::string& path, Level level);
/// Deletes the file and its older part, and writes no more to it: for when the player's data is erased.
void eraseFile();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warn(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Reports an asset or a string key that is missing or malformed, once. The game goes on; a scripted run fails.
void badAsset(std::string_view path, std::string_view problem = "missing");

/// The reports, as "path: problem", since the last call.
std::vector<std::string> takeBadAssets();

}  // namespace Log
