#pragma once

#include <utility>

#include "core/Ref.h"

/// Empties `owner` but keeps what it held until the frame ends, since callers up the stack may still point into it.
template <class Owner>
void clearButKeepForFrame(Owner& owner) {
    struct Keeper : Ref {
        Owner kept;
    };
    make<Keeper>()->kept = std::exchange(owner, {});
}
