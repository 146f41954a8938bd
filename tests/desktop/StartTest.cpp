/*
 * Starts the runtime on a save folder in which the save or the log is a symbolic link. The start
 * must stop with a one-line message that names the link, and the file it points to must keep its
 * content and its mode.
 */
#include <filesystem>
#include <string_view>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Process.h"
#include "Runtime.h"
#include "io/Files.h"

namespace {

enum Outcome { kStarted, kStoppedInOneLine, kStoppedOtherwise };

TEST(Start, ASaveOrLogThatIsALinkStopsItInOneLineAndLeavesItsTarget) {
    for (const std::string name : {"save.db", "tonvale.log"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder save, elsewhere;
        const std::string target = elsewhere.path() + "diary";
        Files::write(target, "the player's own");
        // Sets the mode whatever the umask is, so that the comparison at the end has a known
        // value.
        chmod(target.c_str(), 0644);
        std::filesystem::create_symlink(target, save.path() + name);

        // The child can hand back only an exit status, so the message is judged inside it.
        const int outcome = runInChildProcess([&] {
            try {
                const Runtime runtime(Settings{.dataDir = save.path()});
                return kStarted;
            } catch (const std::exception& error) {
                const std::string_view line = error.what();
                const bool isClear = line.find(save.path() + name + " is a link") != std::string_view::npos &&
                                     line.find('\n') == std::string_view::npos;
                return isClear ? kStoppedInOneLine : kStoppedOtherwise;
            }
        });
        EXPECT_EQ(outcome, kStoppedInOneLine);
        EXPECT_EQ(Files::read(target, Files::kTextLimit), "the player's own");
        struct stat status {};
        ASSERT_EQ(stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0644u);
    }
}

}  // namespace
