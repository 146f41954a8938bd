#include "io/LogOwner.h"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>
#include <unistd.h>

namespace LogOwner {
namespace {

constexpr char kFormat[] = "log of save.db %" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNd64 " %d%n";
/// Room for the line at the largest numbers.
constexpr std::size_t kMostBytes = 128;

}  // namespace

std::optional<Record> read(int descriptor) {
    char text[kMostBytes + 1] = {};
    const ssize_t size = ::pread(descriptor, text, kMostBytes, 0);
    // The whole line or nothing: a line cut short by a kill is no record.
    const std::size_t end = size > 0 ? std::string_view(text, size).find('\n') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    text[end] = '\0';
    Record record;
    int folding = -1;
    int used = 0;
    if (std::sscanf(text, kFormat, &record.save.device, &record.save.inode, &record.save.size,
                    &record.save.modifiedNanoseconds, &folding, &used) != 5 ||
        static_cast<std::size_t>(used) != end || (folding != 0 && folding != 1)) {
        return std::nullopt;
    }
    record.folding = folding == 1;
    return record;
}

bool write(int descriptor, const std::optional<Record>& record) {
    const std::string text =
        record ? fmt::format("log of save.db {} {} {} {} {}\n", record->save.device, record->save.inode,
                             record->save.size, record->save.modifiedNanoseconds, record->folding ? 1 : 0)
               : std::string();
    // A longer line that was there before is cut away, so that nothing of it is read with the new one.
    return ::pwrite(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
           ::ftruncate(descriptor, static_cast<off_t>(text.size())) == 0 && ::fdatasync(descriptor) == 0;
}

bool owns(const Record& record, const std::optional<OwnFiles::Identity>& save) {
    if (!save) return false;
    if (!record.folding) return record.save == *save;
    return record.save.device == save->device && record.save.inode == save->inode;
}

}  // namespace LogOwner
