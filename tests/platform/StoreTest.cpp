/*
 * Puts a save through crashes, restored backups, foreign layouts and full disks on real files,
 * then opens it again and checks what comes back. A commit puts values into the log beside the
 * file, `save.db-wal`, and a clean close folds that log into `save.db`, so many expectations turn
 * on which of the two held the newest value. Kills happen in a child process, which leaves its
 * files as they were at that instant for the parent to open. Where the instant matters, SqliteHook
 * triggers the kill or the swap at a counted write. `coins` is the marker: each stage saves
 * another number, so the number read back names the stage that survived.
 */
#include "io/Store.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Process.h"
#include "SqliteHook.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/OwnFiles.h"
#include "io/SaveFile.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Store is reached through static calls and stays open between them, so the destructor closes it
// for tests that end with it open. This happens before the members go, while the folder still
// stands.
struct Save : testing::Test {
    ~Save() override { Store::close(); }

    // Leaves the save closed and its log folded in, so that the bytes of `file` alone are a
    // complete backup. A failed ASSERT here ends only this helper, not the test that called it.
    void saveCoins(int coins) {
        Store::open(folder.path());
        Store::setInt("coins", coins);
        ASSERT_TRUE(Store::close());
    }

    // Leaves the store open, so a caller that goes on to touch the files closes it first. -1 means
    // that no coins were found, as in a save started afresh, since no test saves that number.
    int savedCoins() {
        Store::open(folder.path());
        return Store::getInt("coins", -1);
    }

    /// Runs `sql` on the closed save, as another program would.
    void edit(const std::string& sql) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(database);
        sqlite3_close(database);
    }

    /// As cp does: the same file, written anew.
    void copyOver(const std::string& content) {
        // O_TRUNC without O_CREAT keeps the same inode: a program that has the file open sees the
        // new content, and the file's identity does not give the swap away.
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_EQ(::write(descriptor, content.data(), content.size()), static_cast<ssize_t>(content.size()));
        ::close(descriptor);
    }

    /// As a restore that writes a new file and renames it does.
    void moveOver(const std::string& content) {
        // The rename puts another inode under the name. A program that still has the old file open
        // keeps reading and writing the old one, which no longer has this name.
        Files::write(folder.path() + "backup.db", content);
        Files::rename(folder.path() + "backup.db", file);
    }

    TemporaryFolder folder;
    // Must stay below `folder`: members are initialised in the order of their declaration, and
    // this one asks the folder for its path.
    const std::string file = folder.path() + "save.db";
};

TEST_F(Save, ValuesComeBackAndNothingIsWrittenAfterAWipe) {
    // The explicit length of 11 bytes (the last letter takes two) carries the string past its zero
    // byte; without it the string would end after DROP. The quote and semicolon would break SQL
    // that was pasted together from keys and values.
    const std::string odd("'; DROP\0 é", 11);
    Store::open(folder.path());
    Store::setString(odd, odd);
    // Needs 41 bits, so a path that goes through a 32-bit int would lose it.
    Store::setInt("big", 1LL << 40);
    Store::setFloat("float", 0.1f);
    Store::setBool("flag", true);
    // Opens again with neither a commit nor a close before it: the values still pending must
    // survive that too.
    Store::open(folder.path());
    EXPECT_EQ(Store::getString(odd), odd);
    EXPECT_EQ(Store::getInt64("big"), 1LL << 40);
    EXPECT_EQ(Store::getFloat("float"), 0.1f);
    EXPECT_TRUE(Store::getBool("flag"));

    Store::wipe();
    // Set after the wipe and before the next open: it must not bring the wiped save back to life.
    Store::setInt("late", 1);
    Store::open(folder.path());
    EXPECT_THAT(Store::keys(), testing::IsEmpty());
}

// All 40 keys of a frame carry the same number, so a commit that was only half kept shows up as
// two different numbers after the kill.
TEST_F(Save, AKillAtAnyMomentLeavesOneWholeFrame) {
    constexpr int kKeys = 40;
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        const int status = runInChildProcess([&]() -> int {
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            // The delay in microseconds grows with each round, from 500 in round 0 to 500 + 39 *
            // 1900 = 74600 in the last, so that the kills fall at different points of opening,
            // setting and committing.
            ualarm(500 + round * 1900, 0);
            Store::open(folder.path());
            for (int frame = lastFrame + 1;; ++frame) {
                // The number is padded with spaces to 300 characters, which makes a frame about
                // 12000 bytes, too much for a single page, while getInt still reads the number at
                // its start.
                for (int key = 0; key < kKeys; ++key) {
                    Store::setString(std::to_string(key), fmt::format("{:<300}", frame));
                }
                Store::commit();
            }
        });
        ASSERT_EQ(status, 128 + SIGKILL);

        Store::open(folder.path());
        // A frame seen in an earlier round may not be lost again. A higher number is fine, since
        // the child may have committed several frames before it died.
        ASSERT_GE(Store::getInt("0"), lastFrame);
        lastFrame = Store::getInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Store::getInt(std::to_string(key)), lastFrame);
        Store::close();
    }
    // Without this the test would also pass if every child died before its first commit.
    EXPECT_GT(lastFrame, 0);
    EXPECT_FALSE(Files::exists(file + ".damaged") || Files::exists(file + ".stale-wal"));
}

// The kill lands on a write to `save.db` itself, when the file may hold some new pages and some
// old ones. The log is still complete then, and playing it again must give the last committed
// frame.
TEST_F(Save, AKillWhileTheLogIsFoldedIntoTheFileStillPlaysTheLog) {
    constexpr int kKeys = 40;
    const struct {
        const char* when;
        int writesBefore;
        // 0 lets the child commit until a fold starts by itself; 5 makes it quit after frame 5, so
        // that the fold belongs to the close.
        int quitAfter;
    } kills[] = {
        {"at a fold's first write", 0, 0},
        {"within a fold", 3, 0},
        {"within the fold of the quit", 3, 5},
    };
    saveCoins(1);
    for (const auto& [when, writesBefore, quitAfter] : kills) {
        SCOPED_TRACE(when);
        ASSERT_EQ(runInChildProcess([&] {
                      // Has to exist before the open, since it catches only files that were opened
                      // through it.
                      SqliteHook hook;
                      Store::open(folder.path());
                      // Armed after the open, so writes made while opening are not counted. The
                      // suffix does not match `save.db-wal`, so commits to the log pass. With 3
                      // writes before, three go through and the fourth raises the kill.
                      hook.beforeWriting(
                          "save.db", [] { std::raise(SIGKILL); }, writesBefore);
                      for (int frame = 1;; ++frame) {
                          for (int key = 0; key < kKeys; ++key) {
                              Store::setString(std::to_string(key), fmt::format("{:<300}", frame));
                          }
                          Store::setInt("frame", frame);
                          Store::commit();
                          if (frame == quitAfter) break;
                      }
                      Store::close();
                      // Reached only if the kill never came; the status is then 0 and the
                      // assertion on it fails.
                      return 0;
                  }),
                  128 + SIGKILL);

        Store::open(folder.path());
        const int frame = Store::getInt("frame");
        // A fold that starts by itself must come after more than 100 frames, and the kill in the
        // quit's fold must leave exactly frame 5.
        EXPECT_TRUE(quitAfter ? frame == quitAfter : frame > 100) << frame;
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Store::getInt(std::to_string(key)), frame);
        Store::close();
        EXPECT_FALSE(Files::exists(file + ".damaged") || Files::exists(file + ".stale-wal"));
    }
}

// After a kill the log holds commits that the file lacks. Played over a restored backup it would
// mix two states, so the store must tell whether the log belongs to the file it finds.
TEST_F(Save, ABackupRestoredAfterACrashComesBackAsItWasAndALogThatItDoesNotOwnIsKeptAside) {
    const auto fill = [](int value) {
        for (int key = 0; key < 200; ++key) Store::setString(fmt::format("row{}", key), fmt::format("{:<300}", value));
    };
    const std::string snapshot = folder.path() + "snapshot.db";
    enum Restore { nothing, hardLinked, copiedOver, movedOver, movedOverWithItsLog };
    // `coins` tells which state won: 1000 is the backup, 1050 the snapshot taken in mid-session,
    // 1100 the last commit before the kill. `older` means that the save was played on and folded
    // after the backup was taken.
    const struct {
        const char* how;
        Restore restore;
        bool older;
        int coins;
    } cases[] = {
        {"nothing restored: the log is the save's own", nothing, false, 1100},
        {"a snapshot kept as a hard link of the file", hardLinked, false, 1100},
        {"a backup of the same day, copied over", copiedOver, false, 1000},
        {"a backup of the same day, moved over", movedOver, false, 1000},
        {"an older backup, copied over", copiedOver, true, 1000},
        {"an older backup, moved over", movedOver, true, 1000},
        {"a backup of the file and its log, taken while the game ran", movedOverWithItsLog, true, 1050},
    };
    for (const auto& [how, restore, older, coins] : cases) {
        SCOPED_TRACE(how);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) remove_all(entry.path());
        saveCoins(1000);
        const std::string backup = *Files::read(file, Files::kTextLimit);
        if (older) {
            // Played on after the backup: the file grows and changes with every fold of the log.
            Store::open(folder.path());
            fill(1);
            ASSERT_TRUE(Store::close());
        }
        ASSERT_EQ(runInChildProcess([&] {
                      Store::open(folder.path());
                      Store::setInt("coins", 1050);
                      Store::commit();
                      // Taken right after a commit, with the store still open: 1050 is in the log,
                      // so the snapshot is worth that much only as a pair of file and log.
                      Files::write(snapshot, *Files::read(file, Files::kTextLimit));
                      Files::write(snapshot + "-wal", *Files::read(file + "-wal", Files::kTextLimit));
                      if (older) fill(2);
                      Store::setInt("coins", 1100);
                      Store::commit();
                      std::raise(SIGKILL);
                      return 0;
                  }),
                  128 + SIGKILL);
        // Read before the save is opened again, because opening it may fold the log or move it
        // aside.
        const auto log = Files::read(file + "-wal", Files::kTextLimit);
        ASSERT_TRUE(log);
        if (restore == hardLinked) {
            // A second name changes the file's link count but not its content, and must not make
            // the log look foreign.
            ASSERT_EQ(::link(file.c_str(), (folder.path() + "snapshot-link.db").c_str()), 0);
        }
        if (restore == copiedOver) copyOver(backup);
        if (restore == movedOver) moveOver(backup);
        if (restore == movedOverWithItsLog) {
            // Both halves move together. The pair is not what the killed game left, yet the log
            // fits its file and has to be played: 1050, not 1000 or 1100.
            Files::rename(snapshot, file);
            Files::rename(snapshot + "-wal", file + "-wal");
        }
        const bool isStale = restore == copiedOver || restore == movedOver;

        testing::internal::CaptureStderr();
        EXPECT_EQ(savedCoins(), coins);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(Files::exists(file + ".damaged"));
        // A log set aside must match the killed game's log byte for byte; in the other cases
        // nothing may have been set aside, and the read gives nullopt.
        EXPECT_TRUE(Files::read(file + ".stale-wal", Files::kTextLimit) == (isStale ? log : std::nullopt))
            << "kept as it was";
        EXPECT_EQ(told.find("as when a backup is restored") != std::string::npos, isStale) << told;
        // Setting a log aside must leave a working save: a new value has to survive a close and
        // another open.
        Store::setInt("coins", 1200);
        ASSERT_TRUE(Store::close());
        EXPECT_EQ(savedCoins(), 1200);
        Store::close();
    }
}

// The kill leaves `save.db` partly folded, and the backup is then written into that same inode.
// Neither the file's identity nor, with `cp -p`, its modification time shows that it was replaced.
TEST_F(Save, ABackupCopiedInPlaceAfterAKillInTheQuitsFoldComesBack) {
    // Rows of other lengths than the backup's move every key to another page, so that the log of a short session holds
    // only some of the pages that differ from the backup.
    const auto fill = [](int value, int width) {
        for (int key = 0; key < 200; ++key) {
            Store::setString(fmt::format("row{}", key), fmt::format("{:<{}}", value, width));
        }
    };
    enum Restore { nothing, copiedOver, copiedOverKeepingItsTime };
    // With `rowsRewrittenSince` false, only the coins change between the backup and the killed
    // session, so the file and the backup differ only where the log has pages of its own. That
    // leaves the fewest traces of the restore.
    const struct {
        const char* how;
        Restore restore;
        int writesBefore;
        bool rowsRewrittenSince;
        int coins;
    } cases[] = {
        {"nothing restored, killed before the fold wrote", nothing, 0, true, 1100},
        {"nothing restored, killed within the fold", nothing, 2, true, 1100},
        {"an older backup, copied over (cp)", copiedOver, 2, true, 1000},
        {"an older backup, copied over keeping its time (cp -p)", copiedOverKeepingItsTime, 2, true, 1000},
        {"an older backup, copied over when the fold had not written", copiedOver, 0, true, 1000},
        {"a backup that differs only where the log does, copied over", copiedOver, 2, false, 1000},
    };
    for (const auto& [how, restore, writesBefore, rowsRewrittenSince, coins] : cases) {
        SCOPED_TRACE(how);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) remove_all(entry.path());
        Store::open(folder.path());
        fill(1, 300);
        Store::setInt("coins", 1000);
        ASSERT_TRUE(Store::close());
        const std::string backup = *Files::read(file, Files::kTextLimit);
        // Noted while the file still is the backup; the sessions below change its times.
        struct stat backupStatus {};
        ASSERT_EQ(::stat(file.c_str(), &backupStatus), 0);
        Store::open(folder.path());
        if (rowsRewrittenSince) fill(2, 150);
        Store::setInt("coins", 1050);
        ASSERT_TRUE(Store::close());

        ASSERT_EQ(runInChildProcess([&] {
                      SqliteHook hook;
                      Store::open(folder.path());
                      // Only 20 of the 200 rows are touched, so the log covers part of the file.
                      // Played over the backup, it would join new pages to old ones.
                      for (int key = 0; key < 20; ++key) Store::setString(fmt::format("row{}", key), "3");
                      Store::setInt("coins", 1100);
                      Store::commit();
                      // Armed after the commit, so that the counted writes are those of the close.
                      // With 2 writes before, the third raises the kill.
                      hook.beforeWriting(
                          "save.db", [] { std::raise(SIGKILL); }, writesBefore);
                      Store::close();
                      return 0;
                  }),
                  128 + SIGKILL);
        ASSERT_TRUE(Files::exists(file + "-wal"));
        if (restore != nothing) copyOver(backup);
        if (restore == copiedOverKeepingItsTime) {
            // The order is fixed by utimensat: access time first, then modification time.
            const timespec times[] = {backupStatus.st_atim, backupStatus.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        }

        EXPECT_EQ(savedCoins(), coins);
        EXPECT_FALSE(Files::exists(file + ".damaged"));
        EXPECT_EQ(Files::exists(file + ".stale-wal"), restore != nothing);
        // Only the log holds "3" for this row, so this shows whether it was played, independently
        // of the coins.
        EXPECT_EQ(Store::getString("row0") == "3", restore == nothing);
        Store::close();
    }
}

// A link to nowhere is the sly holder: a check that follows links finds nothing there, though the
// name is taken.
TEST_F(Save, WhateverHoldsTheNameOfAFileSetAsideIsLeftAndTheNextNameTaken) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> make;
    } holders[] = {
        {"a folder", [](const std::string& name) { ASSERT_TRUE(Files::createDirectories(name + "/kept")); }},
        {"a link to nowhere", [](const std::string& name) { ASSERT_EQ(::symlink("nowhere", name.c_str()), 0); }},
    };
    for (const auto& [what, make] : holders) {
        SCOPED_TRACE(what);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) remove_all(entry.path());
        saveCoins(7);
        make(file + ".stale-wal");
        // Only the log's name is held while `.damaged` itself is free. The file and its log must
        // still move under one common suffix, so both are expected at `.damaged2`.
        make(file + ".damaged-wal");
        // Compared again at the end, to show that the holder is still the very same one and not a
        // replacement of the same name.
        const auto held = OwnFiles::identify(file + ".stale-wal");

        const std::string backup = *Files::read(file, Files::kTextLimit);
        ASSERT_EQ(runInChildProcess([&] {
                      Store::open(folder.path());
                      Store::setInt("coins", 8);
                      Store::commit();
                      std::raise(SIGKILL);
                      return 0;
                  }),
                  128 + SIGKILL);
        const std::string log = *Files::read(file + "-wal", Files::kTextLimit);
        moveOver(backup);
        EXPECT_EQ(savedCoins(), 7);
        EXPECT_EQ(Files::read(file + ".stale2-wal", Files::kTextLimit), log);
        Store::close();

        // Not a database at all, and with a log beside it: the two are moved aside together and
        // the save starts empty.
        Files::write(file, std::string(5000, 'x'));
        ASSERT_TRUE(Files::write(file + "-wal", "the damaged file's log"));
        EXPECT_EQ(savedCoins(), -1);
        Store::close();
        EXPECT_EQ(Files::read(file + ".damaged2", Files::kTextLimit), std::string(5000, 'x'));
        EXPECT_EQ(Files::read(file + ".damaged2-wal", Files::kTextLimit), "the damaged file's log");
        EXPECT_EQ(OwnFiles::identify(file + ".stale-wal"), held);
    }
}

TEST_F(Save, ADamagedFileIsMovedAsideUntouched) {
    saveCoins(7);
    const std::string whole = *Files::read(file, Files::kTextLimit);
    ASSERT_GT(whole.size(), 4096u);
    // No database at all, then one whose first 4096 bytes are whole and the rest overwritten, then
    // one cut off at 3000 bytes. The order matters: the files set aside stay, so each damage takes
    // the next free suffix.
    const std::pair<std::string, std::string> damages[] = {
        {".damaged", std::string(5000, 'x')},
        {".damaged2", whole.substr(0, 4096) + std::string(whole.size() - 4096, '\7')},
        {".damaged3", whole.substr(0, 3000)},
    };
    for (const auto& [suffix, content] : damages) {
        Files::write(file, content);
        EXPECT_EQ(savedCoins(), -1);
        Store::close();
        EXPECT_EQ(Files::read(file + suffix, Files::kTextLimit), content) << suffix;
    }
}

// A save that this program cannot write correctly is still read as far as possible, but its bytes
// must stay the same, and it must not be mistaken for a damaged one.
TEST_F(Save, AFileOfANewerVersionOrAnotherShapeIsReadAndNeverWrittenOrMoved) {
    // `kind` has no default and may not be null, so a row written with just a key and a value
    // would be refused.
    constexpr char kExtraColumn[] =
        "CREATE TABLE wider (key TEXT PRIMARY KEY, value TEXT NOT NULL, kind INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO wider SELECT key, value, 1 FROM store; DROP TABLE store; ALTER TABLE wider RENAME TO store;";
    // Reading `store` works as before, but a view like this one takes no writes.
    constexpr char kView[] = "ALTER TABLE store RENAME TO kept; CREATE VIEW store AS SELECT key, value FROM kept;";
    const struct {
        // `coins` is 7 where the key and value columns can still be read and -1 where one of them
        // has another name. In the last case both reasons apply, and the newer version is the one
        // to be told.
        std::string edit;
        int coins;
        const char* told;
    } cases[] = {
        {"PRAGMA user_version = 2", 7, "newer version"},
        {std::string(kExtraColumn) + "PRAGMA user_version = 2", 7, "newer version"},
        {kExtraColumn, 7, "another shape (table store has 3 columns"},
        {kView, 7, "another shape (cannot modify store because it is a view"},
        {"ALTER TABLE store RENAME COLUMN value TO amount", -1, "another shape (no such column: value"},
        {"PRAGMA user_version = 2; ALTER TABLE store RENAME COLUMN key TO name", -1,
         "newer version of the game (layout 2)"},
    };
    for (const auto& [sql, coins, told] : cases) {
        Files::remove(file);
        saveCoins(7);
        edit(sql);
        const std::string before = *Files::read(file, Files::kTextLimit);

        testing::internal::CaptureStderr();
        EXPECT_EQ(savedCoins(), coins) << sql;
        // Setting a value is accepted in memory; the refusal shows at the commit and again at the
        // close, which still has the value pending.
        Store::setInt("coins", 9);
        EXPECT_FALSE(Store::commit());
        EXPECT_EQ(Store::trouble(), Store::Trouble::readOnly);
        EXPECT_FALSE(Store::close());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(told)) << sql;

        EXPECT_EQ(*Files::read(file, Files::kTextLimit), before) << sql;
        // A missing log and an empty one are equally good: what counts is that nothing was written
        // to it.
        EXPECT_EQ(Files::read(file + "-wal", Files::kTextLimit).value_or(""), "") << sql;
        EXPECT_FALSE(Files::exists(file + ".damaged")) << sql;
        EXPECT_EQ(savedCoins(), coins) << sql;
        Store::close();
    }
}

TEST_F(Save, AnOlderFileTakesTheVersionAndAFailedCommitGivesItsRealReason) {
    saveCoins(7);
    // The trigger makes each DELETE fail with the text `kept`, while setting a value still works.
    // Version 0 stands for the older file.
    edit("PRAGMA user_version = 0; CREATE TRIGGER no BEFORE DELETE ON store BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Store::open(folder.path());
    EXPECT_EQ(Store::getInt("coins"), 7);
    Store::setInt("coins", 8);
    EXPECT_TRUE(Store::commit());
    Store::remove("coins");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Store::commit());
    // The second failure has the same cause and must not be reported again, which the search for a
    // second `kept)` below checks.
    EXPECT_FALSE(Store::commit());
    EXPECT_EQ(Store::trouble(), Store::Trouble::failing);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr(": kept)"));
    EXPECT_EQ(told.find("kept)", told.find("kept)") + 1), std::string::npos) << "told once";
    Store::close();
    edit("DROP TRIGGER no");
    // The removal never reached the file, so the last successful commit still counts.
    EXPECT_EQ(savedCoins(), 8);
    Store::close();

    // Asks SQLite directly, since the store does not show the version it wrote into the file.
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    sqlite3_stmt* version = nullptr;
    sqlite3_prepare_v2(database, "PRAGMA user_version", -1, &version, nullptr);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), SaveFile::kVersion);
    sqlite3_finalize(version);
    sqlite3_close(database);
}

TEST_F(Save, AFullDiskLosesNothingThatWasSavedAndTheWritesAreTriedAgain) {
    saveCoins(7);
    const auto limitFiles = [](rlim_t bytes) {
        // Only the soft limit is lowered; the hard one stays unlimited, so the test can raise the
        // soft one again. With SIGXFSZ ignored, a write beyond the limit returns an error instead
        // of ending the process.
        const rlimit limit{bytes, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // `false` has to come first: it expects the 7 saved above, which the second round replaces
    // with 8.
    for (const bool spaceReturns : {false, true}) {
        Store::open(folder.path());
        // Set once the store is open, so that the commit is what meets the limit.
        limitFiles(64);
        Store::setInt("coins", 8);
        EXPECT_FALSE(Store::commit());
        EXPECT_EQ(Store::trouble(), Store::Trouble::diskFull);
        if (spaceReturns) {
            limitFiles(RLIM_INFINITY);
            // Nothing is set again here: the failed commit must have kept the 8 pending.
            EXPECT_TRUE(Store::commit());
            EXPECT_EQ(Store::trouble(), Store::Trouble::none);
        }
        EXPECT_EQ(Store::close(), spaceReturns);
        // The limit holds for the whole process, so it is lifted before the save is opened again.
        limitFiles(RLIM_INFINITY);
        EXPECT_EQ(savedCoins(), spaceReturns ? 8 : 7);
    }
}

// The restored file belongs to whoever put it there. The running game must give up its own values
// rather than write a commit or a fold into it.
TEST_F(Save, ASaveReplacedWhileTheGameRunsIsLeftByteForByteAndSaidOnce) {
    // Made before the first open and outlives each round's close: an open file uses a method table
    // that the hook owns.
    SqliteHook hook;
    saveCoins(7);
    const std::string backup = *Files::read(file, Files::kTextLimit);
    const std::string othersLog = "the log of the restored save";
    // `this->` picks the fixture's helper; the bare name would mean the variable that is being
    // defined here.
    const auto copyOver = [&] { this->copyOver(backup); };
    const auto moveOver = [&] { this->moveOver(backup); };
    const auto moveOverWithItsLog = [&] {
        moveOver();
        Files::write(file + "-wal", othersLog);
    };
    enum When { beforeACommit, whileACommitWrites, beforeTheQuit, whileTheQuitsCommitWrites };
    // `logLeft` is what must lie at the log's name after the close: null where the game's own log
    // has to be gone, or the restored log, which is not the game's to remove.
    const struct {
        const char* how;
        std::function<void()> replace;
        When when;
        const char* logLeft;
    } cases[] = {
        {"moved over", moveOver, beforeACommit, nullptr},
        {"copied over", copyOver, beforeACommit, nullptr},
        {"moved over with its log", moveOverWithItsLog, beforeACommit, othersLog.c_str()},
        {"copied over, then the game quits", copyOver, beforeTheQuit, nullptr},
        {"moved over while a commit writes", moveOver, whileACommitWrites, nullptr},
        {"moved over with its log while a commit writes", moveOverWithItsLog, whileACommitWrites, othersLog.c_str()},
        {"copied over while a commit writes", copyOver, whileACommitWrites, nullptr},
        {"copied over while the quit commits", copyOver, whileTheQuitsCommitWrites, nullptr},
    };
    for (const auto& [how, replace, when, logLeft] : cases) {
        SCOPED_TRACE(how);
        Store::open(folder.path());
        Store::setInt("coins", 8);
        ASSERT_TRUE(Store::commit());
        ASSERT_TRUE(Files::exists(file + "-wal"));
        if (when == whileACommitWrites || when == whileTheQuitsCommitWrites) {
            hook.beforeWriting("save.db-wal", replace);
        } else {
            replace();
        }

        testing::internal::CaptureStderr();
        if (when == beforeACommit || when == whileACommitWrites) {
            // The second commit must be refused as well, although the replacement happened once,
            // and without a second message.
            for (const int coins : {9, 10}) {
                Store::setInt("coins", coins);
                EXPECT_FALSE(Store::commit());
            }
            EXPECT_EQ(Store::trouble(), Store::Trouble::replaced);
        }
        // The close needs something pending, or it would have no commit to write and the hook
        // would not fire. In `beforeTheQuit` nothing is pending, and the close must still report
        // the replacement.
        if (when == whileTheQuitsCommitWrites) Store::setInt("coins", 9);
        EXPECT_FALSE(Store::close());
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, HasSubstr(file + " was replaced by another file while the game ran"));
        EXPECT_EQ(told.find("replaced", told.find("replaced") + 1), std::string::npos) << "told once: " << told;

        EXPECT_TRUE(Files::read(file, Files::kTextLimit) == backup) << "the restored file is changed";
        EXPECT_EQ(Files::read(file + "-wal", Files::kTextLimit),
                  logLeft ? std::optional<std::string>(logLeft) : std::nullopt);
        Files::remove(file + "-wal");
        EXPECT_EQ(savedCoins(), 7);
        Store::close();
    }
}

// Here `save.db` stays the game's own and only the log is exchanged. Played at the next start, the
// other log would bring another player's rows into this save.
TEST_F(Save, AnotherLogPutInTheLogsPlaceWhileTheGameRunsIsSetAsideAtTheNextStart) {
    SqliteHook hook;
    // Another player's log, taken as that player's game had it.
    const TemporaryFolder other;
    Store::open(other.path());
    Store::setInt("coins", 999);
    Store::setString("player", "someone else");
    ASSERT_TRUE(Store::commit());
    // Read while that store is open, because the close folds the log and 999 would no longer be in
    // it.
    const std::string othersLog = *Files::read(other.path() + "save.db-wal", Files::kTextLimit);
    ASSERT_TRUE(Store::close());
    const auto moveOver = [&] {
        Files::write(folder.path() + "other-wal", othersLog);
        Files::rename(folder.path() + "other-wal", file + "-wal");
    };
    enum When { beforeACommit, whileACommitWrites, beforeTheQuit };
    const struct {
        const char* how;
        When when;
    } cases[] = {
        {"moved over between two commits", beforeACommit},
        {"moved over while a commit writes", whileACommitWrites},
        {"moved over before the quit", beforeTheQuit},
    };
    for (const auto& [how, when] : cases) {
        SCOPED_TRACE(how);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) remove_all(entry.path());
        saveCoins(7);
        Store::open(folder.path());
        Store::setInt("coins", 8);
        ASSERT_TRUE(Store::commit());
        if (when == whileACommitWrites) {
            hook.beforeWriting("save.db-wal", moveOver);
        } else {
            moveOver();
        }
        testing::internal::CaptureStderr();
        if (when != beforeTheQuit) {
            Store::setInt("coins", 9);
            EXPECT_FALSE(Store::commit());
        }
        EXPECT_FALSE(Store::close());
        EXPECT_TRUE(Files::read(file + "-wal", Files::kTextLimit) == othersLog) << "left as it is";

        // 8 was committed only to the log that was pushed out, so the file still has the 7 that
        // saveCoins folded in.
        EXPECT_EQ(savedCoins(), 7) << "the file as the game last folded it";
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, HasSubstr("took the place of the game's own"));
        // This key exists only in the other player's log, so its absence shows that no part of
        // that log was played.
        EXPECT_FALSE(Store::has("player"));
        EXPECT_FALSE(Files::exists(file + ".damaged"));
        EXPECT_TRUE(Files::read(file + ".stale-wal", Files::kTextLimit) == othersLog) << "kept as it was";
        Store::setInt("coins", 10);
        ASSERT_TRUE(Store::close());
        EXPECT_EQ(savedCoins(), 10);
        Store::close();
    }
}

TEST_F(Save, TheSaveTheLogAndWrittenFilesAreTheirUsersAlone) {
    // With this mask a file created in the usual way gets 0644, so 0600 shows that the narrower
    // mode was asked for.
    umask(022);
    const auto mode = [](const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 0777;
    };
    saveCoins(7);
    Store::open(folder.path());
    Store::setInt("coins", 8);
    ASSERT_TRUE(Store::commit());
    EXPECT_EQ(mode(file), 0600u);
    EXPECT_EQ(mode(file + "-wal"), 0600u);
    ASSERT_TRUE(Files::write(folder.path() + "account/1.json", "{}"));
    EXPECT_EQ(mode(folder.path() + "account/1.json"), 0600u);

    const std::string log = folder.path() + "game.log";
    ASSERT_TRUE(Log::openFile(log, Log::Level::Info));
    Log::info("kept for its user");
    EXPECT_EQ(mode(log), 0600u);
    Log::eraseFile();
    // A line logged after the erasure must not create the file again.
    Log::info("after the erasure");
    EXPECT_FALSE(Files::exists(log));
}

TEST_F(Save, AFolderThatIsHeldOrReadOnlyIsRefusedClearly) {
    saveCoins(7);
    const auto refuses = [this](const char* reason) {
        EXPECT_THAT([this] { Store::open(folder.path()); }, ThrowsMessage<Store::Error>(HasSubstr(reason)));
    };
    {
        // Holds the folder until the end of this block, as a second running game would.
        const SaveFile otherCopy(folder.path());
        refuses("another running copy");
    }

    chmod(folder.path().c_str(), 0555);
    chmod(file.c_str(), 0444);
    // Root may write anywhere.
    const uid_t user = geteuid();
    // Root ignores permission bits, so the test goes on as another user if it runs as root. The
    // change is to the effective id only, so that it can be taken back below.
    ASSERT_TRUE(user != 0 || seteuid(65534) == 0);
    refuses(folder.path().c_str());
    // Comes before the chmod calls, which only the owner or root may make.
    ASSERT_EQ(seteuid(user), 0);
    chmod(folder.path().c_str(), 0700);
    chmod(file.c_str(), 0600);
    // Neither refusal may have harmed the save or keep a later open from working.
    EXPECT_EQ(savedCoins(), 7);
}

}  // namespace
