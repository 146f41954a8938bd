// Reads a comma-separated file whole. Every cell is text; a cell outside the file is the empty text.
//  - Empty lines make no rows, and one carriage return at a line's end is dropped.
//  - A field that starts with a quote runs to the next quote. There is no escape.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GCCsvHelper {
public:
    /// Replaces the contents; they are empty when the file cannot be read.
    bool openAndResolveFile(const std::string& fileName);
    void resolveText(std::string_view text);

    /// Never null; valid until the contents are replaced.
    const char* getData(unsigned row, unsigned column) const;

    static void rowSplit(std::vector<std::string>& lines, std::string_view text, char rowSeparator);
    void fieldSplit(std::vector<std::string>& fields, std::string_view line) const;
    /// These read the field at `start` and give the position of the character that ends it.
    int getFieldNoQuoted(std::string_view line, std::string& field, int start) const;
    static int getFieldWithQuoted(std::string_view line, std::string& field, int start);

    std::string separator = ",";
    std::vector<std::vector<std::string>> tableRows;
    int maxColumns = 0;
};
