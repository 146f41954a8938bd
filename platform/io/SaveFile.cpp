#include "io/SaveFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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

constexpr char kName[] = "save.db";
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

/// SQLite opens the companions by their names and would follow a link as readily as the save's own.
void refuseLinks(const std::string& save) {
    for (const char* companion : {"", "-wal", "-shm", "-journal"}) refuseUnlessPlain(save + companion);
}

/// `stem`, or the first of stem2, stem3, ... that, with its log and its index, names nothing at all: whatever a name
/// holds (a folder, a link that leads nowhere) is left as it is.
std::string freeName(const std::string& stem) {
    std::string name = stem;
    for (int copy = 2;
         OwnFiles::identify(name) || OwnFiles::identify(name + "-wal") || OwnFiles::identify(name + "-shm"); ++copy) {
        name = fmt::format("{}{}", stem, copy);
    }
    return name;
}

/// The log is folded into the file once it holds this many frames, as SQLite itself would.
constexpr int kFoldFrames = 1000;

int countFrames(void* frames, sqlite3*, const char*, int count) {
    *static_cast<int*>(frames) = count;
    return SQLITE_OK;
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

SaveFile::SaveFile(const std::string& folder) : mLock(folder), mPath(inFolder(folder, kName)) {}

SaveFile::Values SaveFile::load() {
    refuseLinks(mPath);
    setAsideAStaleLog();
    Values values;
    int status = tryLoad(values);
    if (meansDamage(status)) {
        moveAside();
        values.clear();
        status = tryLoad(values);
    }
    if (status != SQLITE_OK) {
        // A link put in place of the save or a companion after the check above, which SQLite refused to follow.
        refuseLinks(mPath);
        throw Store::Error(fmt::format("cannot open {}: {}", mPath, sqlite3_errstr(status)));
    }
    if (mReadOnly.empty()) {
        rememberWhatWasWritten();
        // A record of another file would set this one's log aside.
        if (!keepRecord(false, true)) forgetRecord();
    }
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
    // SQLite follows no link on the whole way to the file; the folders on it may be links of the player's own.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::canonical(std::filesystem::path(mPath).parent_path(), error);
    const std::string path = error ? mPath : (folder / kName).string();
    int status = sqlite3_open_v2(path.c_str(), &database,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    mDatabase.reset(database);
    if (status != SQLITE_OK) return status;
    // In place of SQLite's own folding of the log, which would leave no moment to keep its record.
    sqlite3_wal_hook(database, countFrames, &mLogFrames);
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

    const std::string aside = freeName(mPath + ".damaged");
    if (!Files::rename(mPath, aside)) throw Store::Error(fmt::format("{} is damaged and cannot be moved", mPath));
    Files::rename(mPath + "-wal", aside + "-wal");
    Log::error("the save was damaged; it is kept as {} and a new one begins", aside);
}

void SaveFile::setAsideAStaleLog() {
    mRecord = LogOwner::read(mLock.descriptor());
    const std::string log = mPath + "-wal";
    if (Files::size(log) <= 0 || !mRecord) return;
    const auto save = OwnFiles::identify(mPath);
    // What a fold that was cut short left, for its pages to be compared; a file larger than the fold's is none of it.
    std::optional<std::string> content;
    if (const std::int64_t most = LogOwner::mostBytesToCompare(*mRecord); most > 0 && save && save->size <= most) {
        content = Files::read(mPath, most);
    }
    if (!LogOwner::isStale(*mRecord, save, OwnFiles::identify(log), content)) return;

    const std::string aside = freeName(mPath + ".stale");
    if (!Files::rename(log, aside + "-wal")) throw Store::Error(fmt::format("{} cannot be set aside", log));
    // The index of that log, if some program made one.
    if (Files::exists(mPath + "-shm")) Files::rename(mPath + "-shm", aside + "-shm");
    if (mRecord->isLetGo) {
        Log::error(
            "the log beside the save took the place of the game's own while it ran; it is kept as {} and the "
            "save is opened as it is",
            aside + "-wal");
    } else {
        Log::error(
            "the log beside the save was written on another {}, as when a backup is restored; it is kept as {} "
            "and the save is opened as it is",
            mPath, aside + "-wal");
    }
}

std::string SaveFile::save(const Values& values, const std::set<std::string>& changed) {
    mFull = false;
    if (!mReadOnly.empty()) return fmt::format("{} is left as it is: {}", mPath, mReadOnly);
    if (!isAsWritten()) return letGo();
    const std::string failure = write(values, changed);
    if (namesHeldLog()) mWrittenLog = OwnFiles::identify(mPath + "-wal");
    // A file put in the save's place or written over while the commit wrote its log: that log is no longer the file's.
    if (!isSaveAsWritten()) return letGo();
    keepRecord(false, false);
    if (failure.empty() && mLogFrames >= kFoldFrames) fold();
    return failure;
}

bool SaveFile::close() {
    if (mDatabase && mReadOnly.empty()) {
        if (!isAsWritten()) {
            letGo();
            return false;
        }
        // Closing folds the log into the file, unless the fold cannot be recorded: the next start then plays the log.
        if (!keepRecord(true, true)) sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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

void SaveFile::fold() {
    if (!keepRecord(true, true)) return;
    sqlite3_wal_checkpoint_v2(mDatabase.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    rememberWhatWasWritten();
    keepRecord(false, true);
}

void SaveFile::rememberWhatWasWritten() {
    mWritten = OwnFiles::identify(mPath);
    mWrittenLog = OwnFiles::identify(mPath + "-wal");
}

bool SaveFile::keepRecord(bool folding, bool durable) {
    if (!mWritten) return false;
    LogOwner::Record record{.save = *mWritten, .log = mWrittenLog, .folding = folding};
    if (folding && !takePages(record)) return false;
    if ((durable || record != mRecord) && !LogOwner::write(mLock.descriptor(), record, durable)) return false;
    mRecord = std::move(record);
    return true;
}

bool SaveFile::takePages(LogOwner::Record& record) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(mDatabase.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
    Statement pageSize(mDatabase.get(), "PRAGMA page_size");
    sqlite3_int64 size = 0;
    if (!file || !file->pMethods || pageSize.step() != SQLITE_ROW || file->pMethods->xFileSize(file, &size)) {
        return false;
    }
    const int page = std::atoi(pageSize.column(0).c_str());
    // The file as the fold leaves it is the database as SQLite reads it through the log.
    sqlite3_int64 imageSize = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(mDatabase.get(), "main", &imageSize, 0), &sqlite3_free);
    if (!image || page <= 0) return false;
    const auto most = static_cast<sqlite3_int64>(LogOwner::kMostPages) * page;
    if (size > most || imageSize > most) return true;

    // Read through SQLite's own handle: closing another one would drop the locks that SQLite holds on the file.
    std::string before(static_cast<std::size_t>(size), '\0');
    if (file->pMethods->xRead(file, before.data(), static_cast<int>(size), 0) != SQLITE_OK) return false;
    record.pageSize = page;
    record.before = LogOwner::digest(before, page);
    record.after =
        LogOwner::digest({reinterpret_cast<const char*>(image.get()), static_cast<std::size_t>(imageSize)}, page);
    return true;
}

void SaveFile::forgetRecord() {
    if (LogOwner::write(mLock.descriptor(), std::nullopt, true)) mRecord.reset();
}

bool SaveFile::namesHeldFile(bool log) const {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(mDatabase.get(), "main", log ? SQLITE_FCNTL_JOURNAL_POINTER : SQLITE_FCNTL_FILE_POINTER,
                         &file);
    // A log that SQLite has not opened yet is not held.
    if (!file || !file->pMethods) return true;
    int moved = 0;
    return file->pMethods->xFileControl(file, SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved == 0;
}

bool SaveFile::namesHeldLog() const {
    // SQLite keeps its log in the same file for as long as it holds it, and cannot always tell that its name was taken.
    const auto log = OwnFiles::identify(mPath + "-wal");
    const bool isSameFile =
        !mWrittenLog || (log && log->device == mWrittenLog->device && log->inode == mWrittenLog->inode);
    return isSameFile && namesHeldFile(true);
}

bool SaveFile::isSaveAsWritten() const {
    return namesHeldFile(false) && OwnFiles::identify(mPath) == mWritten && namesHeldLog();
}

bool SaveFile::isAsWritten() const {
    return isSaveAsWritten() && OwnFiles::identify(mPath + "-wal") == mWrittenLog;
}

std::string SaveFile::letGo() {
    const bool ownLog = namesHeldLog() && mWrittenLog && OwnFiles::identify(mPath + "-wal") == mWrittenLog;
    // Closing must neither fold this game's log into the file that took the save's place nor remove that file's own.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    mDatabase.reset();
    // This log belongs to a file that is gone, and the next start would play it into the one under the save's name.
    if (ownLog) OwnFiles::removeFile(mPath + "-wal");
    // What this game last left, so that the next start sets aside another log put beside its file; beside another file,
    // whatever log is there is not this game's to judge.
    const bool isKept =
        mWritten && LogOwner::write(mLock.descriptor(),
                                    LogOwner::Record{.save = *mWritten, .log = mWrittenLog, .isLetGo = true}, true);
    if (!isKept) forgetRecord();
    mReplaced = true;
    mReadOnly = fmt::format("{} was replaced by another file while the game ran", mPath);
    return mReadOnly;
}

int SaveFile::execute(const char* sql) {
    return sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr);
}
