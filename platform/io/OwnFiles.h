// The names that the game makes, removes and holds open in its save folder. A link there is never followed, whoever
// made it, so that an edited folder cannot turn the game's writes and removals onto the player's other files.
//  - Removing a name removes that name: a link itself and never its target, a folder with what it holds.
//  - A new file is made exclusively, after whatever stood under its name is removed.
//  - A file that the game keeps open (the save, its companions, the log) is a plain file and no link, or the start
//    stops with refusal().
//  - The folders on the way, the save folder among them, are the player's choice and may be links.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace OwnFiles {

/// One clear line on why `path` cannot be a file that the game keeps open, or empty when it is a plain file or is not
/// there.
std::string refusal(const std::string& path);

/// open(2) that fails with ELOOP on a link; a file that it makes is its user's alone. -1 with errno on failure.
int open(const std::string& path, int flags);
/// A new, empty file, open for writing; -1 with errno on failure.
int create(const std::string& path);

/// True when a file or a link was removed; false for a folder or nothing.
bool removeFile(const std::string& path);
/// True when nothing is left under the name.
bool removeTree(const std::string& path);

/// Tells a file from the one that takes its place under its name, and from itself once it has been written over.
struct Identity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const Identity&) const = default;
};
/// Nothing when there is no such name. A link is identified as a link.
std::optional<Identity> identify(const std::string& path);

}  // namespace OwnFiles
