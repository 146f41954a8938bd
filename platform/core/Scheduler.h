#pragma once

#include "core/Callback.h"

/// Drives the timers of all actors (see Actor.h).
class Scheduler {
public:
    /// Runs `task` once, on the next update.
    static void defer(Callback<> task);

    static void update(float seconds);
};
