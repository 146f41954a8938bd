#include "io/Store.h"

#include <csignal>
#include <functional>

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Process.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/SaveFile.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Save : testing::Test {
    ~Save() override { Store::close(); }

    void saveCoins(int coins) {
        Store::open(folder.path());
        Store::setInt("coins", coins);
        ASSERT_TRUE(Store::close());
    }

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

    TemporaryFolder folder;
    const std::string file = folder.path() + "save.db";
};

TEST_F(Save, ValuesComeBackAndNothingIsWrittenAfterAWipe) {
    const std::string odd("'; DROP\0 é", 11);
    Store::open(folder.path());
    Store::setString(odd, odd);
    Store::setInt("big", 1LL << 40);
    Store::setFloat("float", 0.1f);
    Store::setBool("flag", true);
    Store::open(folder.path());
    EXPECT_EQ(Store::getString(odd), odd);
    EXPECT_EQ(Store::getInt64("big"), 1LL << 40);
    EXPECT_EQ(Store::getFloat("float"), 0.1f);
    EXPECT_TRUE(Store::getBool("flag"));

    Store::wipe();
    Store::setInt("late", 1);
    Store::open(folder.path());
    EXPECT_THAT(Store::keys(), testing::IsEmpty());
}

TEST_F(Save, AKillAtAnyMomentLeavesOneWholeFrame) {
    constexpr int kKeys = 40;
    int lastFrame = 0;
    for (int round = 0; round < 40; ++round) {
        const int status = runInChildProcess([&]() -> int {
            std::signal(SIGALRM, [](int) { std::raise(SIGKILL); });
            ualarm(500 + round * 1900, 0);
            Store::open(folder.path());
            for (int frame = lastFrame + 1;; ++frame) {
                for (int key = 0; key < kKeys; ++key) {
                    Store::setString(std::to_string(key), fmt::format("{:<300}", frame));
                }
                Store::commit();
            }
        });
        ASSERT_EQ(status, 128 + SIGKILL);

        Store::open(folder.path());
        ASSERT_GE(Store::getInt("0"), lastFrame);
        lastFrame = Store::getInt("0");
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(Store::getInt(std::to_string(key)), lastFrame);
        Store::close();
    }
    EXPECT_GT(lastFrame, 0);
    EXPECT_FALSE(Files::exists(file + ".damaged"));
}

TEST_F(Save, ADamagedFileIsMovedAsideUntouched) {
    saveCoins(7);
    const std::string whole = *Files::read(file, Files::kTextLimit);
    ASSERT_GT(whole.size(), 4096u);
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

TEST_F(Save, AFileOfANewerVersionOrAnotherShapeIsReadAndNeverWrittenOrMoved) {
    constexpr char kExtraColumn[] =
        "CREATE TABLE wider (key TEXT PRIMARY KEY, value TEXT NOT NULL, kind INTEGER NOT NULL) WITHOUT ROWID;"
        "INSERT INTO wider SELECT key, value, 1 FROM store; DROP TABLE store; ALTER TABLE wider RENAME TO store;";
    constexpr char kView[] = "ALTER TABLE store RENAME TO kept; CREATE VIEW store AS SELECT key, value FROM kept;";
    const struct {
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
        Store::setInt("coins", 9);
        EXPECT_FALSE(Store::commit());
        EXPECT_EQ(Store::trouble(), Store::Trouble::readOnly);
        EXPECT_FALSE(Store::close());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(told)) << sql;

        EXPECT_EQ(*Files::read(file, Files::kTextLimit), before) << sql;
        EXPECT_EQ(Files::read(file + "-wal", Files::kTextLimit).value_or(""), "") << sql;
        EXPECT_FALSE(Files::exists(file + ".damaged")) << sql;
        EXPECT_EQ(savedCoins(), coins) << sql;
        Store::close();
    }
}

TEST_F(Save, AnOlderFileTakesTheVersionAndAFailedCommitGivesItsRealReason) {
    saveCoins(7);
    edit("PRAGMA user_version = 0; CREATE TRIGGER no BEFORE DELETE ON store BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Store::open(folder.path());
    EXPECT_EQ(Store::getInt("coins"), 7);
    Store::setInt("coins", 8);
    EXPECT_TRUE(Store::commit());
    Store::remove("coins");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Store::commit());
    EXPECT_FALSE(Store::commit());
    EXPECT_EQ(Store::trouble(), Store::Trouble::failing);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr(": kept)"));
    EXPECT_EQ(told.find("kept)", told.find("kept)") + 1), std::string::npos) << "told once";
    Store::close();
    edit("DROP TRIGGER no");
    EXPECT_EQ(savedCoins(), 8);
    Store::close();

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
        const rlimit limit{bytes, RLIM_INFINITY};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    for (const bool spaceReturns : {false, true}) {
        Store::open(folder.path());
        limitFiles(64);
        Store::setInt("coins", 8);
        EXPECT_FALSE(Store::commit());
        EXPECT_EQ(Store::trouble(), Store::Trouble::diskFull);
        if (spaceReturns) {
            limitFiles(RLIM_INFINITY);
            EXPECT_TRUE(Store::commit());
            EXPECT_EQ(Store::trouble(), Store::Trouble::none);
        }
        EXPECT_EQ(Store::close(), spaceReturns);
        limitFiles(RLIM_INFINITY);
        EXPECT_EQ(savedCoins(), spaceReturns ? 8 : 7);
    }
}

TEST_F(Save, ASaveReplacedWhileTheGameRunsIsLeftByteForByteAndSaidOnce) {
    saveCoins(7);
    const std::string backup = *Files::read(file, Files::kTextLimit);
    const std::string othersLog = "the log of the restored save";
    const auto copyOver = [&] {
        // As cp does: the same file, written anew.
        const int descriptor = ::open(file.c_str(), O_WRONLY | O_TRUNC);
        ASSERT_EQ(::write(descriptor, backup.data(), backup.size()), static_cast<ssize_t>(backup.size()));
        ::close(descriptor);
    };
    const auto moveOver = [&] {
        Files::write(folder.path() + "backup.db", backup);
        Files::rename(folder.path() + "backup.db", file);
    };
    const auto moveOverWithItsLog = [&] {
        moveOver();
        Files::write(file + "-wal", othersLog);
    };
    const struct {
        const char* how;
        std::function<void()> replace;
        bool changesAfter;
        const char* logLeft;
    } cases[] = {
        {"moved over", moveOver, true, nullptr},
        {"copied over", copyOver, true, nullptr},
        {"moved over with its log", moveOverWithItsLog, true, othersLog.c_str()},
        {"copied over, then the game quits", copyOver, false, nullptr},
    };
    for (const auto& [how, replace, changesAfter, logLeft] : cases) {
        SCOPED_TRACE(how);
        Store::open(folder.path());
        Store::setInt("coins", 8);
        ASSERT_TRUE(Store::commit());
        ASSERT_TRUE(Files::exists(file + "-wal"));
        replace();

        testing::internal::CaptureStderr();
        if (changesAfter) {
            for (const int coins : {9, 10}) {
                Store::setInt("coins", coins);
                EXPECT_FALSE(Store::commit());
            }
            EXPECT_EQ(Store::trouble(), Store::Trouble::replaced);
        }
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

TEST_F(Save, TheSaveTheLogAndWrittenFilesAreTheirUsersAlone) {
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
    Log::info("after the erasure");
    EXPECT_FALSE(Files::exists(log));
}

TEST_F(Save, AFolderThatIsHeldOrReadOnlyIsRefusedClearly) {
    saveCoins(7);
    const auto refuses = [this](const char* reason) {
        EXPECT_THAT([this] { Store::open(folder.path()); }, ThrowsMessage<Store::Error>(HasSubstr(reason)));
    };
    {
        const SaveFile otherCopy(folder.path());
        refuses("another running copy");
    }

    chmod(folder.path().c_str(), 0555);
    chmod(file.c_str(), 0444);
    // Root may write anywhere.
    const uid_t user = geteuid();
    ASSERT_TRUE(user != 0 || seteuid(65534) == 0);
    refuses(folder.path().c_str());
    ASSERT_EQ(seteuid(user), 0);
    chmod(folder.path().c_str(), 0700);
    chmod(file.c_str(), 0600);
    EXPECT_EQ(savedCoins(), 7);
}

}  // namespace
