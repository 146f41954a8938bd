/*
 * Brings a build folder in line with a plan: it takes the folder's lock, reads the stamps, deletes
 * unplanned files, runs the due jobs on several threads and reports the outcome. A job is due
 * unless each of its outputs exists and has a stamp equal to the job's hash. The workers share the
 * stamps and the progress count, both guarded by mutexes, while each writes errors to a slot of
 * its own.
 */
#include "jobs/Runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

/// Makes the builds of two presets take turns.
class FolderLock {
public:
    // The folder must exist already. O_CLOEXEC keeps programs started by a job from inheriting the
    // descriptor and holding the lock after this build ends.
    explicit FolderLock(const fs::path& folder) : mFile(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        flock(mFile, LOCK_EX);
    }
    // A copy would close the same descriptor a second time.
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(mFile); }

private:
    int mFile;
};

/// The hash that each output was made from: a journal of "hash path" lines, in which the last one for a path holds.
class Stamps {
public:
    // Recorded before a job runs. Otherwise, if a run were cut short and the source then changed
    // back, the old stamp would match an output that is no longer the old one.
    static constexpr uint64_t kUnfinished = 0;

    explicit Stamps(fs::path file) : mFile(std::move(file)) {
        std::ifstream journal(mFile);
        uint64_t hash = 0;
        // A missing journal reads as empty, which makes the jobs due. The path is the rest of the
        // line, so it may contain spaces.
        for (std::string output; journal >> hash && std::getline(journal >> std::ws, output);) {
            mHashes[output] = hash;
        }
    }

    // Takes no lock, so call it only while no worker is recording; dueJobs() does so before they
    // start.
    bool matches(const std::string& output, uint64_t hash) const {
        const auto found = mHashes.find(output);
        return found != mHashes.end() && found->second == hash;
    }

    void record(const Job& job, uint64_t hash) {
        const std::scoped_lock lock(mMutex);
        // The stream closes at the end of each call, before the lock is released, so the
        // "unfinished" lines have left the program before the job starts.
        std::ofstream journal(mFile, std::ios::app);
        for (const std::string& output : job.outputs) {
            mHashes[output] = hash;
            journal << hash << ' ' << output << '\n';
        }
    }

    // Leaves one line for each path and forgets the paths that the plan does not make. Like
    // matches(), it takes no lock.
    void compact(const Plan& plan) const {
        std::string journal;
        for (const auto& [output, hash] : mHashes) {
            if (plan.makes(output)) {
                journal += fmt::format("{} {}\n", hash, output);
            }
        }
        writeFile(mFile, journal);
    }

private:
    fs::path mFile;
    std::map<std::string, uint64_t> mHashes;
    std::mutex mMutex;
};

/// A live count of the jobs done, for a terminal: a build log gets the summary alone.
class Progress {
public:
    explicit Progress(size_t total) : mTotal(total), mShown(total > 0 && isatty(STDOUT_FILENO)) { show(); }

    void finishedOne() {
        const std::scoped_lock lock(mMutex);
        ++mDone;
        const auto now = std::chrono::steady_clock::now();
        // Redraws at most about ten times a second, but always for the last job.
        if (mDone == mTotal || now - mLastShown > std::chrono::milliseconds(100)) {
            mLastShown = now;
            show();
        }
    }

    /// Clears the count's line.
    void close() {
        if (mShown) fmt::print("\r\033[K");
        std::fflush(stdout);
    }

private:
    void show() {
        if (!mShown) return;
        fmt::print("\r-- baking {} of {}", mDone, mTotal);
        std::fflush(stdout);
    }

    size_t mTotal;
    size_t mDone = 0;
    bool mShown;
    std::chrono::steady_clock::time_point mLastShown;
    std::mutex mMutex;
};

size_t removeStale(const Plan& plan, const fs::path& folder) {
    size_t removed = 0;
    for (const std::string_view tree : kTrees) {
        // Hidden files are not listed and so stay. A ".part" file left by an interrupted write is
        // deleted here.
        for (const fs::path& file : listFiles(folder / tree)) {
            if (!plan.makes(file.lexically_relative(folder).string())) {
                removed += fs::remove(file);
            }
        }
    }
    return removed;
}

// The pointers lead into the plan's own list, so the plan must not change while they are in use. A
// job without outputs is never due.
std::vector<const Job*> dueJobs(const Plan& plan, const fs::path& folder, const Stamps& stamps) {
    std::vector<const Job*> due;
    for (const Job& job : plan.jobs()) {
        const auto isFresh = [&](const std::string& output) {
            return stamps.matches(output, job.hash.value()) && fs::exists(folder / output);
        };
        if (!std::ranges::all_of(job.outputs, isFresh)) {
            due.push_back(&job);
        }
    }
    // Costly jobs go first, so that a long one does not start last and run on alone. Equal costs
    // keep the plan's order.
    std::ranges::stable_sort(due, std::greater(), &Job::cost);
    return due;
}

/// Gives the error, or nothing.
std::string runJob(const Job& job, const fs::path& folder, Stamps& stamps) {
    try {
        std::vector<fs::path> outputs;
        for (const std::string& output : job.outputs) {
            fs::create_directories(outputs.emplace_back(folder / output).parent_path());
        }
        // If run() throws, this stamp remains and the job is due again next time.
        stamps.record(job, Stamps::kUnfinished);
        job.run(outputs);
        stamps.record(job, job.hash.value());
        return {};
    } catch (const Error& error) {
        return error.what();
    } catch (const std::exception& error) {
        return Error(job.where, error.what()).what();
    }
}

}  // namespace

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    // Declared before the workers, so that it outlives them: their destructors join the threads.
    std::atomic<size_t> next = 0;
    // hardware_concurrency() may give 0 when the number is unknown, hence the minimum of 1.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) {
                work(index);
            }
        });
    }
}

Outcome runPlan(const Plan& plan, const fs::path& folder) {
    // Everything unplanned in `folder`/assets is deleted, so that must never be where the sources are.
    if (fs::weakly_canonical(folder / "assets") == fs::weakly_canonical(plan.sources())) {
        throw Error({folder.string()}, "holds the sources; bake into another folder");
    }
    // Comes first because the lock opens this folder. The stamps are read only once the lock is
    // held, and it lasts until the function returns.
    fs::create_directories(folder / "bake");
    const FolderLock lock(folder / "bake");
    Stamps stamps(folder / "bake/stamps");

    // A plan with errors lacks outputs that are still wanted and may have taken long to make.
    const bool complete = plan.errors().empty();
    Outcome outcome{.removed = complete ? removeStale(plan, folder) : 0};
    const std::vector<const Job*> due = dueJobs(plan, folder, stamps);
    // Sized beforehand, so that no worker moves the slots of the others.
    outcome.errors.resize(due.size());
    Progress progress(due.size());
    inParallel(due.size(), [&](size_t index) {
        outcome.errors[index] = runJob(*due[index], folder, stamps);
        progress.finishedOne();
    });
    progress.close();
    // Each success left an empty string: of 5 jobs with 2 failures, 3 are erased and counted, and
    // the 2 messages stay.
    outcome.baked = std::erase(outcome.errors, "");
    outcome.errors.insert(outcome.errors.begin(), plan.errors().begin(), plan.errors().end());
    if (complete) {
        stamps.compact(plan);
    }
    return outcome;
}

}  // namespace bake
