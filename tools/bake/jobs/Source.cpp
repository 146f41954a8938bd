/*
 * Reads and writes files and splits text for the rest of the program, with errors that name their
 * place. Line numbers are taken as the file is read and travel with each Line, so that later steps
 * can still point at the source. Helpers that reject input do so by throwing Error.
 */
#include "jobs/Source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace bake {

std::string Location::text() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

Error::Error(const Location& where, std::string_view message)
    : std::runtime_error(fmt::format("{}: error: {}", where.text(), message)) {}

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Error({path.string()}, "cannot be read");
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

// Written beside the target and renamed over it, so that a game reading the assets meanwhile, or a bake that is cut
// short, never meets half a file.
void writeFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, so the path is made absolute first.
    fs::create_directories(fs::absolute(path).parent_path());
    fs::path partial = path;
    partial += ".part";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the check, because a full disk may show only when the buffer is flushed.
    file.close();
    std::error_code error;
    if (file) fs::rename(partial, path, error);
    if (!file || error) {
        fs::remove(partial, error);
        throw Error({path.string()}, "cannot be written");
    }
}

std::vector<Line> readLines(const fs::path& path) {
    std::vector<Line> lines;
    std::istringstream stream(readFile(path));
    std::string raw;
    // Counts skipped lines too, so the numbers match the file. Only a "#" at the start makes a
    // comment; "red = #f00" is kept whole.
    for (int number = 1; std::getline(stream, raw); ++number) {
        std::string text = trim(raw);
        if (!text.empty() && text.front() != '#') {
            lines.push_back({std::move(text), {path.string(), number}});
        }
    }
    return lines;
}

std::vector<fs::path> listFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Looks at the file's own name alone, so files inside a hidden folder are still listed.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden && entry.path().string().ends_with(extension)) {
            files.push_back(entry.path());
        }
    }
    // The iterator's order is unspecified; sorting gives the same list on every run.
    std::ranges::sort(files);
    return files;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    // Text of nothing but spaces has no last letter to search for either.
    if (first == text.npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

// Pieces are trimmed and empty ones dropped, so "a,, b," gives a and b. A count of pieces
// therefore says nothing about the number of separators.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (std::string piece = trim(text.substr(start, end - start)); !piece.empty()) {
            pieces.push_back(std::move(piece));
        }
        start = end + 1;
    }
    return pieces;
}

double parseNumber(std::string_view text, const Location& where) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" fails, as do an empty text, a leading space and a
    // leading "+".
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error(where, fmt::format("'{}' is not a number", text));
    }
    return value;
}

// Goes letter by letter, so the "&" of an inserted entity is not escaped again. Single quotes are
// left as they are, so an attribute holding the result needs double quotes around it.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\n': escaped += "&#10;"; break;
            default: escaped += letter;
        }
    }
    return escaped;
}

}  // namespace bake
