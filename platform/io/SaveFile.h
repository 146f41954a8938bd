#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

struct sqlite3;

/// The SQLite file behind the Store, held exclusively for as long as this lives.
class SaveFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Throws Store::Error.
    explicit SaveFile(const std::string& folder);

    /// Moves a damaged file aside and starts an empty one. Throws Store::Error.
    Values load();

    /// Brings the `changed` keys in line with `values`, all or none. The result is the reason of a failure, or empty.
    std::string save(const Values& values, const std::set<std::string>& changed);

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
    void moveAside();
    int execute(const char* sql);

    FolderLock mLock;
    std::string mPath;
    std::unique_ptr<sqlite3, Closer> mDatabase;
};
