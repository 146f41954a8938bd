// The game's singletons last as long as their process, so every launch needs a process of its own.
#pragma once

#include <chrono>
#include <functional>
#include <string>

/// Runs `work` in a copy of this process and gives its result; 128 plus the signal when it was killed.
int runInChildProcess(const std::function<int()>& work);

/// The whole process stands still for `length`, all of its threads, as when the machine is too busy to run it.
void stopThisProcess(std::chrono::milliseconds length);

/// A new, empty folder that is removed with this object, by the process that made it.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    /// Ends with a slash.
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};
