#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

/// The SQLite file behind the Store, held exclusively for as long as this lives.
///  - The file carries the version of its layout. One written by a newer version of the game, or holding a store of
///    another shape, is read as far as it can be and then left alone: never written, never moved.
///  - Only a file that is not a database, or fails its check, counts as damaged.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Throws Store::Error.
    explicit SaveFile(const std::string& folder);

    /// Moves a damaged file aside and starts an empty one. Throws Store::Error.
    Values load();

    /// Brings the `changed` keys in line with `values`, all or none. The result is the reason of a failure, or empty.
    std::string save(const Values& values, const std::set<std::string>& changed);
    /// Whether the last failure of save() was a full disk.
    bool isFull() const { return mFull; }
    /// Why this file is never written, or empty when it is.
    const std::string& readOnlyReason() const { return mReadOnly; }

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
    int execute(const char* sql);

    FolderLock mLock;
    std::string mPath;
    std::unique_ptr<sqlite3, Closer> mDatabase;
    std::string mReadOnly;
    std::string mShapeError;
    bool mFull = false;
};
