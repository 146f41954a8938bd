#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "io/OwnFiles.h"

struct sqlite3;

/// The SQLite file behind the Store, held exclusively for as long as this lives.
///  - The file carries the version of its layout. One written by a newer version of the game, or holding a store of
///    another shape, is read as far as it can be and then left alone: never written, never moved.
///  - Only a file that is not a database, or fails its check, counts as damaged.
///  - A save or a companion of it that is a link, or no plain file, is refused (io/OwnFiles.h).
///  - A file put in the save's place while the game runs, or written over by another program, is let go before the
///    next write: it and its companions stay as they are, and this file is never written again.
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
    std::string write(const Values& values, const std::set<std::string>& changed);
    void rememberWhatWasWritten();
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
    bool mFull = false;
    bool mReplaced = false;
};
