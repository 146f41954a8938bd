#include "io/SaveFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/Log.h"
#include "io/Files.h"
#include "io/Store.h"

namespace {

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        mStatus = sqlite3_prepare_v2(database, sql, -1, &mStatement, nullptr);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mStatement); }

    int step() { return mStatement ? sqlite3_step(mStatement) : mStatus; }

    bool run(std::initializer_list<std::string_view> texts) {
        sqlite3_reset(mStatement);
        int index = 0;
        for (const std::string_view text : texts) {
            sqlite3_bind_text(mStatement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        return step() == SQLITE_DONE;
    }

    std::string column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, index));
        return text ? std::string(text, sqlite3_column_bytes(mStatement, index)) : std::string();
    }

private:
    sqlite3_stmt* mStatement = nullptr;
    int mStatus;
};

/// SQLITE_ERROR here means a table of another shape.
bool meansDamage(int status) {
    return status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
}

}  // namespace

SaveFile::FolderLock::FolderLock(const std::string& folder) {
    Files::createDirectories(folder);
    mDescriptor = open((folder + "/save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (mDescriptor < 0) {
        throw Store::Error(fmt::format("cannot use the save folder {}: {}", folder, std::strerror(errno)));
    }
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        close(mDescriptor);
        throw Store::Error(fmt::format("another running copy of the game holds the save folder {}", folder));
    }
}

SaveFile::FolderLock::~FolderLock() {
    close(mDescriptor);
}

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const std::string& folder)
    : mLock(folder), mPath(folder + (folder.ends_with('/') ? "" : "/") + "save.db") {}

SaveFile::Values SaveFile::load() {
    Values values;
    int status = tryLoad(values);
    if (meansDamage(status)) {
        moveAside();
        values.clear();
        status = tryLoad(values);
    }
    if (status != SQLITE_OK) throw Store::Error(fmt::format("cannot open {}: {}", mPath, sqlite3_errstr(status)));
    return values;
}

int SaveFile::tryLoad(Values& values) {
    sqlite3* database = nullptr;
    int status = sqlite3_open(mPath.c_str(), &database);
    mDatabase.reset(database);
    if (status != SQLITE_OK) return status;
    if (sqlite3_db_readonly(database, "main")) return SQLITE_READONLY;

    // With a write-ahead log, NORMAL keeps every commit whole without making the frame wait for the disk.
    status = execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "PRAGMA secure_delete = ON;"
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    if (status != SQLITE_OK) return status;

    Statement check(database, "PRAGMA quick_check(1)");
    if (status = check.step(); status != SQLITE_ROW) return status;
    if (check.column(0) != "ok") return SQLITE_CORRUPT;

    Statement rows(database, "SELECT key, value FROM store");
    while ((status = rows.step()) == SQLITE_ROW) values[rows.column(0)] = rows.column(1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

void SaveFile::moveAside() {
    // Closing must not fold the log into the damaged file.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    mDatabase.reset();

    std::string aside = mPath + ".damaged";
    for (int copy = 2; Files::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", mPath, copy);
    if (!Files::rename(mPath, aside)) throw Store::Error(fmt::format("{} is damaged and cannot be moved", mPath));
    Files::rename(mPath + "-wal", aside + "-wal");
    Log::error("the save was damaged; it is kept as {} and a new one begins", aside);
}

std::string SaveFile::save(const Values& values, const std::set<std::string>& changed) {
    Statement replace(mDatabase.get(), "REPLACE INTO store VALUES (?, ?)");
    Statement erase(mDatabase.get(), "DELETE FROM store WHERE key = ?");
    bool ok = execute("BEGIN") == SQLITE_OK;
    for (auto key = changed.begin(); ok && key != changed.end(); ++key) {
        const auto value = values.find(*key);
        ok = value == values.end() ? erase.run({*key}) : replace.run({*key, value->second});
    }
    if (ok && execute("COMMIT") == SQLITE_OK) return {};

    std::string reason = fmt::format("{}: {}", mPath, sqlite3_errmsg(mDatabase.get()));
    execute("ROLLBACK");
    return reason;
}

int SaveFile::execute(const char* sql) {
    return sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr);
}
