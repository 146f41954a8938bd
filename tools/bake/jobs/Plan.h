#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "jobs/Source.h"

// Baking has two steps. Planning reads every source and lists the jobs; it happens on every build, so it must be cheap.
// Then the jobs whose hash changed, or whose outputs are missing, run in parallel and in any order.
//  - A hash covers everything that decides the outputs: the sources' content, never a time or an absolute path, and a
//    version constant of the job's kind, raised by hand when its code makes different results.
//  - Outputs are relative to the build folder and begin with "assets/", "content/" or "desktop/". Other files there are
//    removed.
namespace bake {

/// The folders that outputs lie in.
inline constexpr std::array<std::string_view, 3> kTrees = {"assets", "content", "desktop"};

class Hash {
public:
    Hash& add(std::string_view bytes);
    Hash& add(int number) { return add(std::to_string(number)); }
    uint64_t value() const { return mValue; }

private:
    uint64_t mValue = 14695981039346656037ull;
};

struct Job {
    Location where;
    std::vector<std::string> outputs;
    Hash hash;
    /// Gets the full paths of `outputs`, in order; their folders exist.
    std::function<void(const std::vector<fs::path>& outputs)> run;
    /// Rough seconds; the slowest jobs start first.
    double cost = 0;
};

class Plan {
public:
    explicit Plan(fs::path sources) : mSources(std::move(sources)) {}

    /// The repository's assets/ folder.
    const fs::path& sources() const { return mSources; }
    const std::vector<Job>& jobs() const { return mJobs; }
    bool makes(const std::string& output) const { return mOwners.contains(output); }

    /// An output that another job makes is an error.
    void add(Job job);
    /// A file whose content is known while planning.
    void addFile(const Location& where, std::string output, std::string content);
    /// Runs a piece of planning and keeps its error, so that one bad line does not hold up everything else.
    void attempt(const std::function<void()>& planning);
    const std::vector<std::string>& errors() const { return mErrors; }

private:
    std::vector<std::string> mErrors;
    fs::path mSources;
    std::vector<Job> mJobs;
    std::map<std::string, Location> mOwners;
};

}  // namespace bake
