/*
 * Parses the input as a check list and requires that each entry's name is a plain file name,
 * without separators, URL characters or line breaks.
 */
#include "Fuzz.h"
#include "songs/UpdateCheckManager.h"

void fuzz(std::string_view input) {
    constexpr char kSpecial[] = "/\\?#%: \r\n";
    for (const auto& entry : UpdateCheckManager::parseCheckList(input).entries) {
        require(!entry.name.empty() && entry.name != "." && entry.name != "..", "a name is that of a file");
        // The terminating zero counts as special too.
        require(entry.name.find_first_of(kSpecial, 0, sizeof kSpecial) == std::string::npos, "a name is plain");
    }
}
