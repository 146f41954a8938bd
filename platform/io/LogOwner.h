// Which save.db the save's log (save.db-wal) was written on, kept in the folder's lock file. SQLite plays a log into
// whatever file bears the save's name, so a save.db restored alone from a backup after a crash would take on the killed
// game's log and come back as that game left it, or damaged.
//  - The record names the log as the last commit left it, and the file as it was after the open or the last fold of
//    the log into it. While a fold writes the file, only the file itself is sure, not its size or time.
//  - A log is set aside only when it is the one recorded and the file is not: a log that a backup brought back with
//    its file, and whatever the record does not speak of for sure, is played, as SQLite would.
//  - The record of a fold reaches the disk before the fold does, so that a power cut cannot leave a half-folded file
//    under an older record. A commit's record goes no further than the log's own writes.
//  - No record, or one that cannot be read, says nothing: the log is then played, as a game that kept none left it.
#pragma once

#include <optional>

#include "io/OwnFiles.h"

namespace LogOwner {

struct Record {
    OwnFiles::Identity save;
    std::optional<OwnFiles::Identity> log;
    bool folding = false;

    bool operator==(const Record&) const = default;
};

std::optional<Record> read(int descriptor);
/// Nothing clears the record; `durable` waits until it is on the disk. False when it could not be written.
bool write(int descriptor, const std::optional<Record>& record, bool durable);

/// Whether `log` is the recorded log and `save` is not the file that it was written on.
bool isStale(const Record& record, const std::optional<OwnFiles::Identity>& save,
             const std::optional<OwnFiles::Identity>& log);

}  // namespace LogOwner
