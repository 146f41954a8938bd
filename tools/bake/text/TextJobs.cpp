/*
 * Plans two kinds of output: files taken over byte for byte, and string tables built from text
 * lines. Lines are first gathered into one table per folder, and XML is made only after every text
 * file has been read, since the tables are completed from the English one. Each table entry keeps
 * the place of its line, so that a clash can name both places.
 */
#include "text/TextJobs.h"

#include <fmt/format.h>

#include "jobs/Documents.h"

namespace bake {
namespace {

using StringTable = std::map<std::string, Line>;

void copyTree(Plan& plan, const fs::path& from, const fs::path& to) {
    for (const fs::path& file : listFiles(from)) {
        // The path below `from` is kept: files/a/b.png goes to assets/a/b.png.
        plan.addFile({file.string()}, to / file.lexically_relative(from), readFile(file));
    }
}

/// Double quotes keep outer spaces, and \n breaks the line.
std::string unquote(std::string_view written) {
    std::string text = trim(written);
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = text.substr(1, text.size() - 2);
    }
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Splits at the first '=', so "a = b=c" gives key "a" and text "b=c". A key repeated with the same
// text is accepted; with another text it throws.
void addText(const Line& line, StringTable& table) {
    const size_t equals = line.text.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw Error(line.where, "expected 'key = text'");
    }
    const std::string key = unquote(line.text.substr(0, equals));
    const std::string text = unquote(line.text.substr(equals + 1));
    // emplace leaves an existing entry alone, so `held` is the earlier line when the key is a
    // duplicate.
    const Line& held = table.emplace(key, Line{text, line.where}).first->second;
    if (held.text != text) {
        throw Error(line.where, fmt::format("'{}' has another text at {}", key, held.where.text()));
    }
}

std::string toXml(const StringTable& table) {
    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* strings = document.InsertEndChild(document.NewElement("string"))->ToElement();
    for (const auto& [key, line] : table) {
        tinyxml2::XMLElement* item = strings->InsertNewChildElement("item");
        item->SetAttribute("key", key.c_str());
        item->SetAttribute("value", line.text.c_str());
    }
    return printXml(document);
}

}  // namespace

void planCopies(Plan& plan) {
    copyTree(plan, plan.sources() / "files", "assets");
    copyTree(plan, plan.sources() / "served", "content");
}

void planStringTables(Plan& plan) {
    std::map<fs::path, StringTable> tables;
    for (const fs::path& file : listFiles(plan.sources() / "text", ".txt")) {
        for (const Line& line : readLines(file)) {
            plan.attempt([&] { addText(line, tables[file.parent_path()]); });
        }
    }
    for (auto& [folder, table] : tables) {
        // The game loads one language over another, so a key left out would keep the previous language's text.
        if (const auto english = tables.find(plan.sources() / "text/english"); english != tables.end()) {
            // merge adds only the missing keys, but moves them out of its source. Merging from a
            // copy keeps the English table whole for the other folders; for English itself it adds
            // nothing.
            table.merge(StringTable(english->second));
        }
        plan.addFile({folder.string()}, "assets/language" / folder.filename() / "strMap.xml", toXml(table));
    }
}

}  // namespace bake
