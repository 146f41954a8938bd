#pragma once

#include "jobs/Plan.h"

namespace bake {

struct Outcome {
    size_t baked = 0;
    size_t removed = 0;
    std::vector<std::string> errors;
};

/// Brings `folder`/assets and `folder`/content up to date; its own records lie in `folder`/bake. A failed job does not
/// stop the others, and an interrupted run keeps what it finished.
Outcome runPlan(const Plan& plan, const fs::path& folder);

/// Calls `work` with every index below `count`, on all cores. It must not throw.
void inParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
