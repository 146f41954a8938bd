#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "io/LogOwner.h"
#include "io/OwnFiles.h"

struct sqlite3;

/// The SQLite file behind the Store, held exclusively for as long as this lives.
///  - The file carries the version of its layout. One written by a newer version of the game, or holding a store of
///    another shape, is read as far as it can be and then left alone: never written, never moved.
///  - Only a file that is not a database, or fails its check, counts as damaged.
///  - A save or a companion of it that is a link, or no plain file, is refused (io/OwnFiles.h).
///  - A file put in the save's place while the game runs, or written over by another program, is let go before the
///    next write, or after the write that it came during: it and its companions stay as they are, this file is never
///    written again, and its log is never folded into it. The name is compared with the file that SQLite holds, and
///    the log's with the log that this game last left there, as SQLite keeps its log in one file while it holds it.
///  - A log left beside a save.db that is not the file it was written on (a backup restored alone after a crash) is
///    set aside, and the file is opened as it is (io/LogOwner.h). A log of the file itself is played, as SQLite does.
///    Another log beside a file that this game let go is set aside too: the game wrote none after that.
///  - The log is folded into the file by this class, so that the record of its file is kept around each fold.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Throws Store::Error.
    explicit SaveFile(const std::string& folder);

    /// Moves a damaged file aside and starts an empty one. Throws Store::Error.
    Values load();

    /// Brings the `changed` keys in line with `values`, all or none. The result is the reason of a failure, or empty.
    std::string save(const Values& values, const std::set<std::string>& changed);
    /// Lets go of the file; false when it had been replaced, which makes it read-only as save() would.
    bool close();
    /// Whether the last failure of save() was a full disk.
    bool isFull() const { return mFull; }
    /// Why this file is never written, or empty when it is.
    const std::string& readOnlyReason() const { return mReadOnly; }
    /// Whether another file was found in the save's place.
    bool wasReplaced() const { return mReplaced; }

    /// The layout that this version writes, kept in the file's user version.
    static constexpr int kVersion = 1;

private:
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

        int descriptor() const { return mDescriptor; }

    private:
        int mDescriptor;
    };

    struct Closer {
        void operator()(sqlite3* database) const;
    };

    int tryLoad(Values& values);
    int check(int& fileVersion);
    /// Sets mShapeError when the store is of another shape.
    int prepareWrites(int fileVersion);
    int readRows(Values& values);
    void moveAside();
    void setAsideAStaleLog();
    std::string write(const Values& values, const std::set<std::string>& changed);
    void fold();
    void rememberWhatWasWritten();
    /// Records the log and the file that it is written on; false when it could not.
    bool keepRecord(bool folding, bool durable);
    /// Adds to the record of a fold the pages of the file as they are and as the fold leaves them; false when they
    /// could not be read. A file too large for the record's pages is folded without them.
    bool takePages(LogOwner::Record& record);
    void forgetRecord();
    /// Whether the save's name, or its log's, still names the file that SQLite holds open.
    bool namesHeldFile(bool log) const;
    /// Whether the log's name still names the log that SQLite writes, as this game last left it or grown since.
    bool namesHeldLog() const;
    bool isSaveAsWritten() const;
    bool isAsWritten() const;
    /// Closes without touching the file or its companions again; the result is the reason.
    std::string letGo();
    int execute(const char* sql);

    FolderLock mLock;
    std::string mPath;
    std::unique_ptr<sqlite3, Closer> mDatabase;
    std::string mReadOnly;
    std::string mShapeError;
    /// The save and its log as this game last left them.
    std::optional<OwnFiles::Identity> mWritten, mWrittenLog;
    std::optional<LogOwner::Record> mRecord;
    /// The frames in the log after the last commit.
    int mLogFrames = 0;
    bool mFull = false;
    bool mReplaced = false;
};
