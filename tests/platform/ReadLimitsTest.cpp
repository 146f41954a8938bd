// What stands under a file's name in the save folder, where anyone may have put anything.
#include <filesystem>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Process.h"
#include "core/Log.h"
#include "io/Files.h"

namespace {

namespace fs = std::filesystem;

// The limit is handed to make because each case runs once for every kind of file, and a size at or
// over the limit depends on the kind.
struct Case {
    const char* name;
    std::function<void(const std::string& path, std::int64_t limit)> make;
    bool isRead;
    /// What the line in the log says; empty when there is none.
    const char* line;
};

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after the last match, so overlapping matches count too:
    // "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(ReadLimits, AFileOverItsLimitOrNoPlainFileCountsAsMissingForEveryKindOfReadAndIsSaidInOneLine) {
    const TemporaryFolder folder;
    const std::string log = folder.path() + "test.log";
    ASSERT_TRUE(Log::openFile(log, Log::Level::Info));
    // A read that waited for a pipe's writer would never end.
    alarm(120);

    const auto sized = [](std::int64_t bytes) {
        // One byte is written first because resize_file needs a file that exists. It is then
        // stretched to the limit plus bytes, so sized(0) gives exactly the limit and sized(1) the
        // smallest size that is refused.
        return [bytes](const std::string& path, std::int64_t limit) {
            ASSERT_TRUE(Files::write(path, "x"));
            fs::resize_file(path, static_cast<std::uintmax_t>(limit + bytes));
        };
    };
    const Case cases[] = {
        {"at its limit", sized(0), true, ""},
        {"one byte over", sized(1), false, "bytes, and a file of its kind"},
        {"a pipe", [](const std::string& path, auto) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false,
         "it is a pipe"},
        {"a link to the endless device", [](const std::string& path, auto) { fs::create_symlink("/dev/zero", path); },
         false, "it is a device"},
        {"a folder", [](const std::string& path, auto) { fs::create_directories(path + "/inside"); }, false,
         "it is a folder"},
        {"nothing", [](auto&, auto) {}, false, ""},
    };
    const std::pair<const char*, std::int64_t> kinds[] = {
        {"text", Files::kTextLimit}, {"picture", Files::kPictureLimit}, {"sound", Files::kSoundLimit}};
    for (const auto& [kind, limit] : kinds) {
        for (const Case& test : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", kind, test.name));
            // Kind and case together make each path unique, so counting this path's refusals in
            // the whole log finds those of this round alone.
            const std::string path = fmt::format("{}{}/{}", folder.path(), kind, test.name);
            ASSERT_TRUE(Files::createDirectories(folder.path() + kind));
            test.make(path, limit);

            EXPECT_EQ(Files::canRead(path, limit), test.isRead);
            const std::optional<std::string> content = Files::read(path, limit);
            EXPECT_EQ(content.has_value(), test.isRead);
            EXPECT_EQ(content.value_or("").size(), test.isRead ? static_cast<std::size_t>(limit) : 0u);
            // Looking again after the read shows that the answer stays the same, and gives a
            // refusal a third chance to be logged twice.
            EXPECT_EQ(Files::canRead(path, limit), test.isRead);

            // The log is read back from disk while it is still open, so what was logged before has
            // to be flushed first.
            Log::warn("a warning flushes the log");
            const std::string written = Files::read(log, Files::kTextLimit).value_or("");
            const std::string refusal = path + " is not read: ";
            // An empty line starts with its terminator, so *test.line is false for the cases that
            // log nothing: a missing file is refused without a word.
            EXPECT_EQ(countOf(written, refusal), *test.line ? 1u : 0u) << "once for the three looks";
            const std::size_t at = written.find(refusal);
            if (*test.line && at != std::string::npos) {
                // The text is cut at the line's end, so that a reason given for another path
                // further down cannot match.
                EXPECT_THAT(written.substr(at, written.find('\n', at) - at), testing::HasSubstr(test.line));
            }
        }
    }
    // A pending alarm would end the whole process during some later test.
    alarm(0);
}

}  // namespace
