/*
 * Plays a finger's touches straight into Input; only a drag runs frames, one after each move.
 */
#pragma once

#include "scene/Director.h"

namespace finger {

inline void tap(Vec2 point) {
    Input::touchBegan(point);
    Input::touchEnded(point);
}

/// Moves once a frame, and leaves the finger down.
inline void drag(Vec2 from, Vec2 to, int frames = 10) {
    // With 10 frames from x 0 to 100 the moves go to 10, 20 and so on, ending exactly on 100.
    Input::touchBegan(from);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::touchMoved(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
        Director::get().runFrame(Director::kUpdateSeconds);
    }
}

inline void fling(Vec2 from, Vec2 to, int frames = 10) {
    drag(from, to, frames);
    Input::touchEnded(to);
}

}  // namespace finger
