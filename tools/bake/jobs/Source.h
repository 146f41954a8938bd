#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading sources and writing results. Every failure is a bake::Error, which names the file and line at fault.
namespace bake {

namespace fs = std::filesystem;

struct Location {
    std::string file;
    int line = 0;  // 0: the file as a whole

    std::string text() const;
};

struct Error : std::runtime_error {
    Error(const Location& where, std::string_view message);
};

struct Line {
    std::string text;
    Location where;
};

std::string readFile(const fs::path& path);
/// Creates the folders on the way.
void writeFile(const fs::path& path, std::string_view bytes);
/// The trimmed lines of a file, without blank ones and those that start with '#'.
std::vector<Line> readLines(const fs::path& path);
/// The files below a folder, at any depth, sorted; none if there is no such folder.
std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension = {});

std::string trim(std::string_view text);
/// The trimmed, non-empty pieces between separators.
std::vector<std::string> split(std::string_view text, char separator);
double parseNumber(std::string_view text, const Location& where);
std::string escapeXml(std::string_view text);

}  // namespace bake
