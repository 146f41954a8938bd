// Links in the save folder that the game did not make, as an edited folder could hold them.
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "Process.h"
#include "SqliteHook.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/Store.h"

namespace {

using testing::HasSubstr;
using testing::Not;

namespace fs = std::filesystem;

constexpr char kOwn[] = "the player's own";

/// A save folder, and beside it a folder of the player's own that links in the save folder point to.
struct Links : testing::Test {
    // Runs before the folders below are destroyed, so the store is closed while its files still
    // exist, also when a test stops early.
    ~Links() override { Store::close(); }

    /// A file of the player's that the game must leave as it is, readable by others as the player made it.
    std::string keep(const std::string& name) {
        const std::string path = elsewhere.path() + name;
        Files::write(path, kOwn);
        // Set after the write, so that the mode is 0644 whatever the write or the process's umask
        // gave the file.
        chmod(path.c_str(), 0644);
        return path;
    }

    // Compares the mode as well as the text, since tightening the permissions through a link would
    // change the player's file without touching its content.
    void expectKept(const std::string& path) {
        EXPECT_EQ(Files::read(path, Files::kTextLimit), kOwn) << path;
        struct stat status {};
        ASSERT_EQ(stat(path.c_str(), &status), 0) << path;
        EXPECT_EQ(status.st_mode & 0777, 0644u) << path;
    }

    // Looks at the name itself without following it, so it is also true for a link that leads
    // nowhere and false for a name that is absent.
    static bool isLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }

    TemporaryFolder save;
    TemporaryFolder elsewhere;
};

TEST_F(Links, RemovingALinkRemovesTheLinkAndNeverItsTarget) {
    const std::string kept = keep("song/a");
    keep("letter");
    Files::createDirectories(save.path() + "song");
    fs::create_symlink(elsewhere.path() + "song", save.path() + "song/english.incoming");
    fs::create_symlink(elsewhere.path() + "letter", save.path() + "letter");
    // Nothing exists at the target, so a removal that first asked whether the file exists,
    // following the link, would leave this one behind.
    fs::create_symlink(elsewhere.path() + "gone", save.path() + "dangling");

    // A folder named with its trailing slash is the folder that a link leads to.
    EXPECT_TRUE(Files::removeDirectory(save.path() + "song/english.incoming/"));
    EXPECT_TRUE(Files::remove(save.path() + "letter"));
    EXPECT_TRUE(Files::remove(save.path() + "dangling"));
    for (const char* name : {"song/english.incoming", "letter", "dangling"}) {
        EXPECT_FALSE(isLink(save.path() + name)) << name;
    }
    expectKept(kept);
    expectKept(elsewhere.path() + "letter");
}

TEST_F(Links, AWriteThroughALinkedDraftOrNameReplacesTheLinkAndLeavesItsTarget) {
    // A write goes to the draft name first and then takes the final name, so a link may wait at
    // either. Both rounds must end with a plain file at the final name and no draft.
    for (const char* link : {"aaad.json.draft", "aaad.json"}) {
        SCOPED_TRACE(link);
        const std::string target = keep(std::string("target of ") + link);
        const std::string path = save.path() + "aaad.json";
        // The first round leaves a file here, and a link can't be created over a name that is
        // taken.
        Files::remove(path);
        fs::create_symlink(target, save.path() + link);

        EXPECT_TRUE(Files::write(path, R"({"ad":1})"));
        EXPECT_EQ(Files::read(path, Files::kTextLimit), R"({"ad":1})");
        EXPECT_FALSE(isLink(path));
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".draft")));
        expectKept(target);
    }
}

TEST_F(Links, ASaveOrItsCompanionThatIsALinkIsRefusedInOneLineAndItsTargetKeepsItsMode) {
    for (const char* name : {"save.db", "save.db-wal", "save.lock"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const std::string target = keep(std::string("target of ") + name);
        fs::create_symlink(target, folder.path() + name);
        // A second link, to a file that does not exist: opening it for writing would create "none"
        // in the player's folder, which is checked below.
        fs::create_symlink(elsewhere.path() + "none", folder.path() + "save.db-journal");

        try {
            Store::open(folder.path());
            ADD_FAILURE() << "the save was opened";
        } catch (const Store::Error& error) {
            // Two links are present, and the message must name the one under test.
            EXPECT_THAT(error.what(), HasSubstr(folder.path() + name + " is a link"));
            EXPECT_THAT(error.what(), Not(HasSubstr("\n")));
        }
        expectKept(target);
        EXPECT_FALSE(fs::exists(elsewhere.path() + "none"));
        // The refusal must come before anything is created. The name under test is present as a
        // link, so a different one is looked at: for "save.db" its log, for the others the save
        // itself.
        EXPECT_FALSE(Files::exists(folder.path() + (name == std::string("save.db") ? "save.db-wal" : "save.db")));
    }
}

TEST_F(Links, ALinkPutInPlaceOfTheSaveAsSQLiteOpensItIsRefused) {
    for (const char* name : {"save.db", "save.db-wal"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder folder;
        const std::string path = folder.path() + name;
        const std::string target = keep(std::string("target of ") + name);
        // Made anew for each round, and it lives until the round ends, so the swap is in place
        // while the store opens.
        SqliteHook hook;
        // After the game's own check of the names.
        hook.beforeOpening(name, [&] {
            // Clears whatever file is there by now, because creating the link fails on a name that
            // is taken.
            Files::remove(path);
            fs::create_symlink(target, path);
        });

        try {
            Store::open(folder.path());
            ADD_FAILURE() << "the save was opened";
        } catch (const Store::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path + " is a link"));
        }
        expectKept(target);
        // A refused link is not a damaged save, so nothing may be set aside under the name for
        // damaged ones.
        EXPECT_FALSE(Files::exists(folder.path() + "save.db.damaged"));
    }
}

TEST_F(Links, ASaveFolderThatIsALinkIsThePlayersChoiceAndIsUsed) {
    // Here the link is a folder on the way to the save, not one of the save's own files, and that
    // is allowed.
    fs::create_symlink(elsewhere.path(), save.path() + "moved");
    Store::open(save.path() + "moved/tonvale");
    Store::setInt("coins", 7);
    EXPECT_TRUE(Store::close());
    // Opened again by its real path, without the link. Reading 7 shows that the coins were written
    // into the linked folder and not into a copy beside the link.
    Store::open(elsewhere.path() + "tonvale");
    EXPECT_EQ(Store::getInt("coins"), 7);
}

TEST_F(Links, ALinkedLogIsNeitherOpenedNorChanged) {
    const std::string target = keep("diary");
    fs::create_symlink(target, save.path() + "tonvale.log");
    // Info is the level of the line that follows, so the level would not hold it back if the file
    // had been opened.
    EXPECT_FALSE(Log::openFile(save.path() + "tonvale.log", Log::Level::Info));
    Log::info("a line that must not reach the player's diary");
    expectKept(target);
}

}  // namespace
