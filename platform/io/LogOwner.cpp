#include "io/LogOwner.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

namespace LogOwner {
namespace {

constexpr char kFormat[] = "save %" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNd64 " log %" SCNu64 " %" SCNu64 " %" SCNd64
                           " %" SCNd64 " folding %d%n";
/// Room for the line at the largest numbers, with a fold's pages.
constexpr std::size_t kMostBytes = 256 + 2 * kMostPages * 17;
/// SQLite's pages are powers of two from 512 to 65536 bytes.
constexpr int kLeastPage = 512;
constexpr int kMostPage = 65536;
constexpr std::string_view kLetGo = "let-go";

std::string textOf(const OwnFiles::Identity& file) {
    return fmt::format("{} {} {} {}", file.device, file.inode, file.size, file.modifiedNanoseconds);
}

std::string textOf(const Pages& pages) {
    std::string text = fmt::format("{}", pages.size());
    for (const std::uint64_t page : pages) text += fmt::format(" {:x}", page);
    return text;
}

/// The words that follow the fixed part of the line, each after one space.
class Words {
public:
    explicit Words(std::string_view text) : mText(text) {}

    bool expect(std::string_view word) {
        if (!mText.starts_with(' ') || !mText.substr(1).starts_with(word)) return false;
        mText.remove_prefix(1 + word.size());
        return true;
    }

    template <typename Number>
    bool number(Number& value, int base = 10) {
        if (!mText.starts_with(' ')) return false;
        const char* end = mText.data() + mText.size();
        const auto [next, error] = std::from_chars(mText.data() + 1, end, value, base);
        if (error != std::errc() || next == mText.data() + 1) return false;
        mText.remove_prefix(static_cast<std::size_t>(next - mText.data()));
        return true;
    }

    bool pages(Pages& pages) {
        std::size_t count = 0;
        if (!number(count) || count > kMostPages) return false;
        pages.resize(count);
        return std::ranges::all_of(pages, [this](std::uint64_t& page) { return number(page, 16); });
    }

    bool isAtEnd() const { return mText.empty(); }

private:
    std::string_view mText;
};

/// What may follow the fixed part: a fold's pages, or the word that the game let the file go.
bool readRest(std::string_view rest, Record& record) {
    Words words(rest);
    if (words.isAtEnd()) return true;
    if (words.expect(kLetGo)) {
        record.isLetGo = true;
        return !record.folding && words.isAtEnd();
    }
    return words.expect("page") && words.number(record.pageSize) && record.pageSize >= kLeastPage &&
           record.pageSize <= kMostPage && words.expect("before") && words.pages(record.before) &&
           words.expect("after") && words.pages(record.after) && words.isAtEnd();
}

bool isZeros(std::string_view page) {
    return std::ranges::all_of(page, [](char byte) { return byte == 0; });
}

/// Whether each page of `content` is as it was before the fold or as the fold writes it.
bool isOfTheFold(const Record& record, std::string_view content) {
    const auto size = static_cast<std::size_t>(record.pageSize);
    const std::size_t pages = content.size() / size;
    // The fold writes its pages in any order and cuts the file to its new end last.
    if (content.size() % size != 0 || pages < std::min(record.before.size(), record.after.size()) ||
        pages > std::max(record.before.size(), record.after.size())) {
        return false;
    }
    const Pages found = digest(content, record.pageSize);
    for (std::size_t index = 0; index < pages; ++index) {
        const bool wasThere = index < record.before.size() && found[index] == record.before[index];
        const bool isFolded = index < record.after.size() && found[index] == record.after[index];
        // A page past the old end whose writing a power cut kept from the disk.
        const bool isUnwritten = index >= record.before.size() && isZeros(content.substr(index * size, size));
        if (!wasThere && !isFolded && !isUnwritten) return false;
    }
    return true;
}

}  // namespace

Pages digest(std::string_view content, int pageSize) {
    Pages pages;
    for (std::size_t start = 0; start < content.size(); start += static_cast<std::size_t>(pageSize)) {
        // 64-bit FNV-1a: two pages that differ have the same digest once in 2^64.
        std::uint64_t hash = 0xcbf29ce484222325;
        for (const char byte : content.substr(start, static_cast<std::size_t>(pageSize))) {
            hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        }
        pages.push_back(hash);
    }
    return pages;
}

std::optional<Record> read(int descriptor) {
    std::string text(kMostBytes, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t step = ::pread(descriptor, text.data() + size, text.size() - size, static_cast<off_t>(size));
        if (step <= 0) break;
        size += static_cast<std::size_t>(step);
    }
    // The whole line or nothing: a line cut short by a kill is no record.
    const std::size_t end = std::string_view(text.data(), size).find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    text[end] = '\0';
    Record record;
    OwnFiles::Identity log;
    int folding = -1;
    int used = 0;
    if (std::sscanf(text.c_str(), kFormat, &record.save.device, &record.save.inode, &record.save.size,
                    &record.save.modifiedNanoseconds, &log.device, &log.inode, &log.size, &log.modifiedNanoseconds,
                    &folding, &used) != 9 ||
        (folding != 0 && folding != 1)) {
        return std::nullopt;
    }
    record.folding = folding == 1;
    if (!readRest(std::string_view(text.data() + used, end - static_cast<std::size_t>(used)), record)) {
        return std::nullopt;
    }
    // No file has inode 0.
    if (log.inode != 0) record.log = log;
    return record;
}

bool write(int descriptor, const std::optional<Record>& record, bool durable) {
    std::string text;
    if (record) {
        text = fmt::format("save {} log {} folding {}", textOf(record->save),
                           textOf(record->log.value_or(OwnFiles::Identity{})), record->folding ? 1 : 0);
        if (record->pageSize > 0) {
            text += fmt::format(" page {} before {} after {}", record->pageSize, textOf(record->before),
                                textOf(record->after));
        } else if (record->isLetGo) {
            text += fmt::format(" {}", kLetGo);
        }
        text += '\n';
    }
    // A longer line that was there before is cut away, so that nothing of it is read with the new one.
    return ::pwrite(descriptor, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()) &&
           ::ftruncate(descriptor, static_cast<off_t>(text.size())) == 0 && (!durable || ::fdatasync(descriptor) == 0);
}

std::int64_t mostBytesToCompare(const Record& record) {
    if (!record.folding || record.pageSize == 0) return 0;
    return static_cast<std::int64_t>(std::max(record.before.size(), record.after.size())) * record.pageSize;
}

bool isStale(const Record& record, const std::optional<OwnFiles::Identity>& save,
             const std::optional<OwnFiles::Identity>& log, const std::optional<std::string_view>& content) {
    if (record.isLetGo) return log && log != record.log && save == record.save;
    if (!log || log != record.log) return false;
    if (!save) return true;
    if (!record.folding) return record.save != *save;
    if (record.save.device != save->device || record.save.inode != save->inode) return true;
    // A record of a fold without its pages knows the file alone.
    if (record.pageSize == 0) return false;
    return !content || !isOfTheFold(record, *content);
}

}  // namespace LogOwner
