// Which save.db the save's log (save.db-wal) was written on, kept in the folder's lock file. SQLite plays a log into
// whatever file bears the save's name, so a save.db restored alone from a backup after a crash would take on the killed
// game's log and come back as that game left it, or damaged.
//  - The record names the log as the last commit left it, and the file as it was after the open or the last fold of
//    the log into it.
//  - While a fold writes the file, its size and time say nothing, and each of its pages is either as it was or as the
//    fold writes it, whichever a kill or a power cut left. So the record of a fold keeps a digest of every page of the
//    file before the fold and after it, and a file of the same name and inode is the fold's only while each of its
//    pages is one of the two.
//  - A log is set aside only when it is the one recorded and the file is not: a log that a backup brought back with
//    its file, and whatever the record does not speak of for sure, is played, as SQLite would.
//  - The record of a fold reaches the disk before the fold does, so that a power cut cannot leave a half-folded file
//    under an older record. A commit's record goes no further than the log's own writes.
//  - No record, or one that cannot be read, says nothing: the log is then played, as a game that kept none left it.
//  - A game that let its save go while it ran (another file or log took their place) records the file and the log as it
//    last left them, and that it let go: it wrote no log after that, so another log beside that same file is no log of
//    its own and is set aside too. Beside another file, whatever log is there is played.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "io/OwnFiles.h"

namespace LogOwner {

/// A digest of each page of a file, in order.
using Pages = std::vector<std::uint64_t>;
Pages digest(std::string_view content, int pageSize);
/// A file of more pages than this is folded under a record of its device and inode alone.
inline constexpr std::size_t kMostPages = 16384;

struct Record {
    OwnFiles::Identity save;
    std::optional<OwnFiles::Identity> log;
    bool folding = false;
    /// The game let the file go, and wrote nothing more.
    bool isLetGo = false;
    /// While folding, when they could be taken: the file's pages before the fold and as the fold leaves them.
    int pageSize = 0;
    Pages before, after;

    bool operator==(const Record&) const = default;
};

std::optional<Record> read(int descriptor);
/// Nothing clears the record; `durable` waits until it is on the disk. False when it could not be written.
bool write(int descriptor, const std::optional<Record>& record, bool durable);

/// How much of the file isStale() may need to read: nothing when the record does not speak of its pages.
std::int64_t mostBytesToCompare(const Record& record);
/// Whether `log` is the recorded log and `save` is not the file that it was written on; after a let-go, whether `log`
/// is another log beside the recorded file. `content` is what the file
/// holds, read up to mostBytesToCompare(); empty when it could not be.
bool isStale(const Record& record, const std::optional<OwnFiles::Identity>& save,
             const std::optional<OwnFiles::Identity>& log, const std::optional<std::string_view>& content);

}  // namespace LogOwner
