// A second graphics context, on a hidden window of the surface's format and a thread of its own, that draws once in
// every state that pictures are drawn in (Renderer::getStates). A software rasteriser compiles a state for each context
// apart, but keeps what it compiled on disk, where the surface's own context then finds it in a millisecond or so
// rather than compiling it again, for tens of milliseconds, in a frame. The disk is written a little after the draw, so
// the surface's context follows some way behind. Only the surface's sources see this.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/Surface.h"

struct SDL_Thread;

class Surface::Rehearsal {
public:
    /// Of the renderer's states, on the thread where the surface's context is current.
    explicit Rehearsal(std::size_t states);
    /// Waits for the state being drawn.
    ~Rehearsal();
    Rehearsal(const Rehearsal&) = delete;
    Rehearsal& operator=(const Rehearsal&) = delete;

    /// How many of the states, from the first, the surface's context may draw in now: those that were rehearsed a
    /// while ago, and all once the rehearsal is over, whether or not it could draw them.
    std::size_t countReady() const;
    bool isOver() const { return mIsOver; }

private:
    void rehearse();

    SDL_Window* mWindow = nullptr;
    /// In steady-clock nanoseconds; 0 until drawn.
    std::vector<std::atomic<std::int64_t>> mDrawnAt;
    std::atomic<bool> mIsStopped = false;
    std::atomic<bool> mIsOver = false;
    /// SDL's own, which lets go of what SDL keeps for the thread when it ends.
    ::SDL_Thread* mThread = nullptr;
};
