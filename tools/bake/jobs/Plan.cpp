/*
 * Collects the jobs and errors of planning, and computes the hashes that tell whether a job is
 * due.
 */
#include "jobs/Plan.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {

Hash& Hash::add(std::string_view bytes) {
    constexpr uint64_t kPrime = 1099511628211ull;
    for (const unsigned char byte : bytes) {
        // Wraps modulo 2^64. Any change to this arithmetic alters the hashes, so that existing
        // outputs are baked again.
        mValue = (mValue ^ byte) * kPrime;
    }
    // The length keeps "ab" + "c" apart from "a" + "bc".
    mValue = (mValue ^ bytes.size()) * kPrime;
    return *this;
}

void Plan::add(Job job) {
    for (const std::string& output : job.outputs) {
        const bool inside = std::ranges::any_of(kTrees, [&](std::string_view tree) {
            return output.starts_with(tree) && output.size() > tree.size() && output[tree.size()] == '/';
        });
        // The normal form rules out "assets/../x". Paths compare by their elements, which makes
        // "assets//x" equal to "assets/x", hence the separate search for "//".
        if (!inside || fs::path(output).lexically_normal() != output || output.find("//") != output.npos) {
            throw Error(job.where, fmt::format("'{}' is not a plain path in assets/, content/ or desktop/", output));
        }
        if (const auto [owner, added] = mOwners.emplace(output, job.where); !added) {
            throw Error(job.where, fmt::format("'{}' is already defined at {}", output, owner->second.text()));
        }
    }
    mJobs.push_back(std::move(job));
}

void Plan::attempt(const std::function<void()>& planning) {
    try {
        planning();
    } catch (const Error& error) {
        // Drops only a repeat of the error just before. Exceptions other than Error pass through.
        if (mErrors.empty() || mErrors.back() != error.what()) {
            mErrors.emplace_back(error.what());
        }
    }
}

void Plan::addFile(const Location& where, std::string output, std::string content) {
    // Taken before the content is moved into the job below.
    const Hash hash = Hash().add(content);
    add({where, {std::move(output)}, hash, [content = std::move(content)](const std::vector<fs::path>& outputs) {
             writeFile(outputs[0], content);
         }});
}

}  // namespace bake
