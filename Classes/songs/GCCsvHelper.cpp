/*
 * Turns comma-separated text into rows of text cells. A file is read whole and passed to
 * resolveText, which cuts it into lines first and each line into fields after that. Because lines
 * are cut before quotes are looked at, a quoted field cannot run over a line break.
 */
#include "songs/GCCsvHelper.h"

#include <algorithm>

#include "core/Log.h"
#include "io/Files.h"

bool GCCsvHelper::openAndResolveFile(const std::string& fileName) {
    // A failed read becomes empty text, which still clears the old rows. An empty file also
    // returns false.
    const std::string text = Files::read(fileName, Files::kTextLimit).value_or("");
    resolveText(text);
    return !text.empty();
}

void GCCsvHelper::resolveText(std::string_view text) {
    tableRows.clear();
    maxColumns = 0;

    std::vector<std::string> lines;
    rowSplit(lines, text, '\n');
    for (const std::string& line : lines) {
        fieldSplit(tableRows.emplace_back(), line);
        // The width of the widest row; shorter rows are not padded, so getData checks each row's
        // own size.
        maxColumns = std::max(maxColumns, static_cast<int>(tableRows.back().size()));
    }
}

const char* GCCsvHelper::getData(unsigned row, unsigned column) const {
    return row < tableRows.size() && column < tableRows[row].size() ? tableRows[row][column].c_str() : "";
}

void GCCsvHelper::rowSplit(std::vector<std::string>& lines, std::string_view text, char rowSeparator) {
    for (std::size_t start = 0; start < text.size();) {
        // The last line may lack a separator, so a search that finds none stops at the end of the
        // text.
        const std::size_t end = std::min(text.find(rowSeparator, start), text.size());
        if (end > start) lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void GCCsvHelper::fieldSplit(std::vector<std::string>& fields, std::string_view line) const {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A line that held only a carriage return ends here, and its row stays without fields.
    if (line.empty()) return;

    // Going up to the size itself gives the empty field after a last comma: "a,b," has starts 0, 2
    // and 4 and makes three fields. The step of one skips the separator that the readers stop at.
    for (int start = 0; start <= std::ssize(line); ++start) {
        std::string& field = fields.emplace_back();
        const bool isQuoted = line.substr(start).starts_with('"');
        start = isQuoted ? getFieldWithQuoted(line, field, start) : getFieldNoQuoted(line, field, start);
    }
}

int GCCsvHelper::getFieldNoQuoted(std::string_view line, std::string& field, int start) const {
    // Each character of separator ends a field, not the string as a whole.
    const std::size_t end = std::min(line.find_first_of(separator, start), line.size());
    field = line.substr(start, end - start);
    return static_cast<int>(end);
}

int GCCsvHelper::getFieldWithQuoted(std::string_view line, std::string& field, int start) {
    if (!line.substr(start).starts_with('"')) {
        Log::info("start char is not quote when call {}", "getFieldWithQuoted");
        return -1;
    }
    // For "a,b",c the closing quote is at 4, so the field is a,b and 5, the comma's place, is
    // returned.
    const std::size_t closing = line.find('"', start + 1);
    if (closing == std::string_view::npos) {
        // Without a closing quote the rest of the line becomes the field, and the size returned
        // ends the split.
        field = line.substr(start + 1);
        Log::info("resoleve the line error: no pair quote, line:{}, field:{}, start index:{}", line, field, start);
        return static_cast<int>(line.size());
    }
    field = line.substr(start + 1, closing - start - 1);
    return static_cast<int>(closing) + 1;
}
