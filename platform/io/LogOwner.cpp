#include "io/LogOwner.h"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

namespace LogOwner {
namespace {

constexpr char kFormat[] = "save %" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNd64 " log %" SCNu64 " %" SCNu64 " %" SCNd64
                           " %" SCNd64 " folding %d%n";
/// Room for the line at the largest numbers.
constexpr std::size_t kMostBytes = 256;

std::string textOf(const OwnFiles::Identity& file) {
    return fmt::format("{} {} {} {}", file.device, file.inode, file.size, file.modifiedNanoseconds);
}

}  // namespace

std::optional<Record> read(int descriptor) {
    char text[kMostBytes + 1] = {};
    const ssize_t size = ::pread(descriptor, text, kMostBytes, 0);
    // The whole line or nothing: a line cut short by a kill is no record.
    const std::size_t end = size > 0 ? std::string_view(text, size).find('\n') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    text[end] = '\0';
    Record record;
    OwnFiles::Identity log;
    int folding = -1;
    int used = 0;
    if (std::sscanf(text, kFormat, &record.save.device, &record.save.inode, &record.save.size,
                    &record.save.modifiedNanoseconds, &log.device, &log.inode, &log.size, &log.modifiedNanoseconds,
                    &folding, &used) != 9 ||
        static_cast<std::size_t>(used) != end || (folding != 0 && folding != 1)) {
        return std::nullopt;
    }
    // No file has inode 0.
    if (log.inode != 0) record.log = log;
    record.folding = folding == 1;
    return record;
}

bool write(int descriptor, const std::optional<Record>& record, bool durable) {
    const std::string text =
        record ? fmt::format("save {} log {} folding {}\n", textOf(record->save),
                             textOf(record->log.value_or(OwnFiles::Identity{})), record->folding ? 1 : 0)
               : std::string();
    // A longer line that was there before is cut away, so that nothing of it is read with the new one.
    return ::pwrite(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
           ::ftruncate(descriptor, static_cast<off_t>(text.size())) == 0 && (!durable || ::fdatasync(descriptor) == 0);
}

bool isStale(const Record& record, const std::optional<OwnFiles::Identity>& save,
             const std::optional<OwnFiles::Identity>& log) {
    if (!log || log != record.log) return false;
    if (!save) return true;
    if (!record.folding) return record.save != *save;
    return record.save.device != save->device || record.save.inode != save->inode;
}

}  // namespace LogOwner
