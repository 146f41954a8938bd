// Lets a test act at a chosen moment of SQLite's own work on its files, as another program could act then.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include <sqlite3.h>

/// While it lives, SQLite opens and writes every file through it. One at a time.
class SqliteHook {
public:
    SqliteHook() : mReal(sqlite3_vfs_find(nullptr)), mHooked(*mReal) {
        current() = this;
        mHooked.zName = "hooked";
        mHooked.xOpen = &open;
        mHooked.xFullPathname = &fullPathname;
        sqlite3_vfs_register(&mHooked, 1);
    }
    SqliteHook(const SqliteHook&) = delete;
    ~SqliteHook() {
        sqlite3_vfs_unregister(&mHooked);
        sqlite3_vfs_register(mReal, 1);
        current() = nullptr;
    }

    /// `step` runs once, just before SQLite looks for or opens a file whose name ends with `suffix`.
    void beforeOpening(std::string suffix, std::function<void()> step) { mOpening = {std::move(suffix), step, 0}; }
    /// `step` runs once, just before SQLite writes to a file of that name that it opened through this hook, after it
    /// has written to it `skipped` times.
    void beforeWriting(std::string suffix, std::function<void()> step, int skipped = 0) {
        mWriting = {std::move(suffix), step, skipped};
    }

private:
    struct Moment {
        std::string suffix;
        std::function<void()> step;
        int skipped = 0;

        void runFor(const std::string& name) {
            if (step && name.ends_with(suffix) && skipped-- == 0) std::exchange(step, nullptr)();
        }
    };
    struct File {
        std::string name;
        const sqlite3_io_methods* real;
        sqlite3_io_methods hooked;
    };

    static SqliteHook*& current() {
        static SqliteHook* hook = nullptr;
        return hook;
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        SqliteHook& hook = *current();
        const std::string path = name ? name : "";
        hook.mOpening.runFor(path);
        const int status = hook.mReal->xOpen(hook.mReal, name, file, flags, outFlags);
        if (status != SQLITE_OK || !file->pMethods) return status;
        File& entry = hook.mFiles[file] = {path, file->pMethods, *file->pMethods};
        entry.hooked.xWrite = &write;
        file->pMethods = &entry.hooked;
        return status;
    }

    static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
        SqliteHook& hook = *current();
        hook.mOpening.runFor(name);
        return hook.mReal->xFullPathname(hook.mReal, name, size, out);
    }

    static int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
        SqliteHook& hook = *current();
        File& entry = hook.mFiles.at(file);
        hook.mWriting.runFor(entry.name);
        return entry.real->xWrite(file, data, size, offset);
    }

    sqlite3_vfs* mReal;
    sqlite3_vfs mHooked;
    Moment mOpening, mWriting;
    std::map<sqlite3_file*, File> mFiles;
};
