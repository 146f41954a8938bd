// Which save.db the save's log was written on, kept in the folder's lock file. SQLite plays a log into whatever file
// bears the save's name, so a save.db restored alone from a backup after a crash would take on the killed game's log
// and come back as that game left it, or damaged.
//  - A record is true from the moment it is written until the next fold of the log into the file: it is written after
//    the open and after each fold. While a fold writes the file, only the file itself is sure, not its size or time.
//  - It reaches the disk before anything that relies on it, so that a power cut cannot leave a fold under an older one.
//  - No record, or one that cannot be read, says nothing: the log is then played, as a game that kept none left it.
#pragma once

#include <optional>

#include "io/OwnFiles.h"

namespace LogOwner {

struct Record {
    OwnFiles::Identity save;
    bool folding = false;

    bool operator==(const Record&) const = default;
};

std::optional<Record> read(int descriptor);
/// Nothing clears the record. False when it could not be written.
bool write(int descriptor, const std::optional<Record>& record);

/// Whether a log of the record may be played into `save`.
bool owns(const Record& record, const std::optional<OwnFiles::Identity>& save);

}  // namespace LogOwner
