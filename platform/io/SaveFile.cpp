#include "io/SaveFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Log.h"
#include "io/Files.h"
#include "io/OwnFiles.h"
#include "io/Store.h"

namespace {

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        mStatus = sqlite3_prepare_v2(database, sql, -1, &mStatement, nullptr);
        if (mStatus != SQLITE_OK) mError = sqlite3_errmsg(database);
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mStatement); }

    int status() const { return mStatus; }
    /// Why it could not be prepared; later calls on the database overwrite its own message.
    const std::string& error() const { return mError; }

    int step() { return mStatement ? sqlite3_step(mStatement) : mStatus; }

    /// SQLITE_OK when the statement ran to its end.
    int run(std::initializer_list<std::string_view> texts) {
        if (!mStatement) return mStatus;
        sqlite3_reset(mStatement);
        int index = 0;
        for (const std::string_view text : texts) {
            sqlite3_bind_text(mStatement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        const int status = step();
        return status == SQLITE_DONE ? SQLITE_OK : status;
    }

    std::string column(int index) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(mStatement, index));
        return text ? std::string(text, sqlite3_column_bytes(mStatement, index)) : std::string();
    }

private:
    sqlite3_stmt* mStatement = nullptr;
    int mStatus;
    std::string mError;
};

constexpr char kReplace[] = "REPLACE INTO store VALUES (?, ?)";
constexpr char kErase[] = "DELETE FROM store WHERE key = ?";
constexpr char kRead[] = "SELECT key, value FROM store";

bool meansDamage(int status) {
    return (status & 0xff) == SQLITE_CORRUPT || (status & 0xff) == SQLITE_NOTADB;
}

/// A write that ran out of room. SQLite reports a full disk as such, and a quota or a size limit as a failed write.
bool meansFull(int status) {
    return (status & 0xff) == SQLITE_FULL || status == SQLITE_IOERR_WRITE;
}

std::string inFolder(const std::string& folder, const char* name) {
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

void refuseUnlessPlain(const std::string& path) {
    if (std::string refusal = OwnFiles::refusal(path); !refusal.empty()) throw Store::Error(refusal);
}

}  // namespace

SaveFile::FolderLock::FolderLock(const std::string& folder) {
    Files::createDirectories(folder);
    const std::string path = inFolder(folder, "save.lock");
    refuseUnlessPlain(path);
    mDescriptor = OwnFiles::open(path, O_RDWR | O_CREAT);
    if (mDescriptor < 0) {
        throw Store::Error(fmt::format("cannot use the save folder {}: {}", folder, std::strerror(errno)));
    }
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(mDescriptor);
        throw Store::Error(fmt::format("another running copy of the game holds the save folder {}", folder));
    }
}

SaveFile::FolderLock::~FolderLock() {
    ::close(mDescriptor);
}

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

SaveFile::SaveFile(const std::string& folder) : mLock(folder), mPath(inFolder(folder, "save.db")) {}

SaveFile::Values SaveFile::load() {
    // SQLite opens the companions by their names and would follow a link as readily as the save's own.
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) refuseUnlessPlain(mPath + companion);
    Values values;
    int status = tryLoad(values);
    if (meansDamage(status)) {
        moveAside();
        values.clear();
        status = tryLoad(values);
    }
    if (status != SQLITE_OK) throw Store::Error(fmt::format("cannot open {}: {}", mPath, sqlite3_errstr(status)));
    if (mReadOnly.empty()) rememberWhatWasWritten();
    return values;
}

int SaveFile::tryLoad(Values& values) {
    mReadOnly.clear();
    // The save holds the cloud save's user id: only its user may read it. Its log takes the file's permissions.
    if (const int descriptor = OwnFiles::open(mPath, O_RDWR | O_CREAT); descriptor >= 0) {
        ::fchmod(descriptor, 0600);
        ::close(descriptor);
    }
    sqlite3* database = nullptr;
    int status = sqlite3_open(mPath.c_str(), &database);
    mDatabase.reset(database);
    if (status != SQLITE_OK) return status;
    if (sqlite3_db_readonly(database, "main")) return SQLITE_READONLY;

    // Nothing is written before the file's version is known.
    if (status = execute("PRAGMA locking_mode = EXCLUSIVE"); status != SQLITE_OK) return status;
    int fileVersion = 0;
    if (status = check(fileVersion); status != SQLITE_OK) return status;

    if (fileVersion > kVersion) {
        mReadOnly = fmt::format("it was written by a newer version of the game (layout {})", fileVersion);
    } else if (status = prepareWrites(fileVersion); status != SQLITE_OK) {
        if (mShapeError.empty()) return status;
        mReadOnly = fmt::format("it holds a store of another shape ({})", mShapeError);
    }
    if (mReadOnly.empty()) return readRows(values);

    // What can be read is played with; the file stays as its own version left it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    readRows(values);
    return SQLITE_OK;
}

int SaveFile::check(int& fileVersion) {
    Statement check(mDatabase.get(), "PRAGMA quick_check(1)");
    if (const int status = check.step(); status != SQLITE_ROW) return status;
    if (check.column(0) != "ok") return SQLITE_CORRUPT;
    Statement version(mDatabase.get(), "PRAGMA user_version");
    if (const int status = version.step(); status != SQLITE_ROW) return status;
    fileVersion = std::atoi(version.column(0).c_str());
    return SQLITE_OK;
}

int SaveFile::prepareWrites(int fileVersion) {
    mShapeError.clear();
    // With a write-ahead log, NORMAL keeps every commit whole without making the frame wait for the disk.
    int status = execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA secure_delete = ON;"
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    if (status != SQLITE_OK) return status;
    // The statements of save() must fit the table that is there.
    for (const char* sql : {kReplace, kErase, kRead}) {
        const Statement statement(mDatabase.get(), sql);
        if (statement.status() != SQLITE_OK) {
            mShapeError = statement.error();
            return statement.status();
        }
    }
    if (fileVersion == kVersion) return SQLITE_OK;
    return execute(fmt::format("PRAGMA user_version = {}", kVersion).c_str());
}

int SaveFile::readRows(Values& values) {
    Statement rows(mDatabase.get(), kRead);
    int status;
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
    mFull = false;
    if (!mReadOnly.empty()) return fmt::format("{} is left as it is: {}", mPath, mReadOnly);
    if (!isAsWritten()) return letGo();
    const std::string failure = write(values, changed);
    rememberWhatWasWritten();
    return failure;
}

bool SaveFile::close() {
    if (mDatabase && mReadOnly.empty() && !isAsWritten()) {
        letGo();
        return false;
    }
    mDatabase.reset();
    return true;
}

std::string SaveFile::write(const Values& values, const std::set<std::string>& changed) {
    Statement replace(mDatabase.get(), kReplace);
    Statement erase(mDatabase.get(), kErase);
    int status = execute("BEGIN");
    const Statement* failed = nullptr;
    for (auto key = changed.begin(); status == SQLITE_OK && key != changed.end(); ++key) {
        const auto value = values.find(*key);
        Statement& statement = value == values.end() ? erase : replace;
        status = value == values.end() ? erase.run({*key}) : replace.run({*key, value->second});
        if (status != SQLITE_OK) failed = &statement;
    }
    if (status == SQLITE_OK) status = execute("COMMIT");
    if (status == SQLITE_OK) return {};

    // The message is taken before the rollback replaces it.
    mFull = meansFull(sqlite3_extended_errcode(mDatabase.get()));
    const std::string message =
        failed && !failed->error().empty() ? failed->error() : std::string(sqlite3_errmsg(mDatabase.get()));
    execute("ROLLBACK");
    return fmt::format("{}: {}", mPath, message);
}

void SaveFile::rememberWhatWasWritten() {
    mWritten = OwnFiles::identify(mPath);
    mWrittenLog = OwnFiles::identify(mPath + "-wal");
}

bool SaveFile::isAsWritten() const {
    return OwnFiles::identify(mPath) == mWritten && OwnFiles::identify(mPath + "-wal") == mWrittenLog;
}

std::string SaveFile::letGo() {
    // Closing must neither fold this game's log into the file that took the save's place nor remove that file's own.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    mDatabase.reset();
    // This log belongs to a file that is gone, and the next start would play it into the one under the save's name.
    if (mWrittenLog && OwnFiles::identify(mPath + "-wal") == mWrittenLog) OwnFiles::removeFile(mPath + "-wal");
    mReplaced = true;
    mReadOnly = fmt::format("{} was replaced by another file while the game ran", mPath);
    return mReadOnly;
}

int SaveFile::execute(const char* sql) {
    return sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr);
}
