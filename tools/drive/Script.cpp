/*
 * Flattens a script and those it includes, by recursion, into one list of commands in reading
 * order, each with the place it came from.
 */
#include "Script.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

namespace {

// Scripts that include each other end in an error at this depth instead of recursing without end.
constexpr int kMaxIncludeDepth = 8;

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin: tap b#2 # x gives the words tap and b#2.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

void append(const std::filesystem::path& path, int depth, std::vector<ScriptLine>& lines) {
    std::ifstream file(path);
    std::istream& input = path == "-" ? std::cin : file;
    if (!input || depth > kMaxIncludeDepth) throw std::runtime_error("cannot read the script " + path.string());

    int number = 1;
    // Blank, comment and include lines are counted too, so that places match the file.
    for (std::string text; std::getline(input, text); ++number) {
        auto words = splitWords(text);
        if (words.size() == 2 && words[0] == "include") {
            append(path.parent_path() / words[1], depth + 1, lines);
        } else if (!words.empty()) {
            lines.push_back({fmt::format("{}:{}", path.string(), number), std::move(words)});
        }
    }
}

}  // namespace

std::vector<ScriptLine> readScript(const std::string& path) {
    std::vector<ScriptLine> lines;
    append(path, 0, lines);
    return lines;
}
