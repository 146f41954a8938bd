/*
 * Deletes an object when its last reference goes, and keeps the release pool, with one entry for
 * each reference handed over.
 */
#include "core/Ref.h"

#include <vector>

namespace {

std::vector<Ref*>& pool() {
    static auto* objects = new std::vector<Ref*>;
    return *objects;
}

}  // namespace

void Ref::release() {
    if (--mReferences > 0) return;
    // Weak pointers must read null before the destructors run.
    mLifeToken.reset();
    delete this;
}

void Ref::autorelease() {
    pool().push_back(this);
}

void Ref::drainPool() {
    // Destructors may pool further objects.
    while (!pool().empty()) {
        for (Ref* object : std::exchange(pool(), {})) object->release();
    }
}
