#pragma once

#include "core/Callback.h"

/// Drives the timers of all actors (see Actor.h).
class Scheduler {
public:
    /// Runs `task` once, on the next update.
    static void defer(Callback<> task);
    /// Runs `task` once the frame being made has been shown, in the time before the next one: for work that the next
    /// frame may wait for and this one should not (runPastFrame). Where nothing shows frames, as the next one begins.
    static void deferPastFrame(Callback<> task);
    /// Runs what the frames before have left for after they were shown: by the screen once it has shown its frame, or
    /// found nothing to show, and by the director as a frame begins.
    static void runPastFrame();

    static void update(float seconds);
};
