/*
 * Draws every state once on a worker thread and stamps when each was done, so that the surface's
 * thread can poll how far it may follow. The constructor makes the hidden window and starts the
 * thread, rehearse() fills mDrawnAt from the front, and countReady() reads it without a lock,
 * since stamps and flags are atomic. Failing to get a window, a thread or a context sets mIsOver,
 * which counts all states as ready, so the caller goes on without a rehearsal.
 */
#include "render/SurfaceRehearsal.h"

#include <algorithm>
#include <chrono>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "core/Log.h"

namespace {

/// From a state's draw to its place on disk.
constexpr std::chrono::milliseconds kSettling(150);

std::int64_t nanosecondsNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

Surface::Rehearsal::Rehearsal(std::size_t states) : mDrawnAt(states) {
    // The context attributes that the surface set still hold, so the window has its format.
    mWindow = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!mWindow) {
        Log::warn("The drawing states are made ready in the frames: no hidden window ({})", SDL_GetError());
        mIsOver = true;
        return;
    }
    Log::info("Rehearsing the drawing states in a context of their own");
    mThread = SDL_CreateThread(
        [](void* rehearsal) {
            static_cast<Rehearsal*>(rehearsal)->rehearse();
            return 0;
        },
        "tonvale-states", this);
    if (!mThread) {
        Log::warn("The drawing states are made ready in the frames: no thread ({})", SDL_GetError());
        mIsOver = true;
    }
}

Surface::Rehearsal::~Rehearsal() {
    // The loop reads this flag between two states. The window goes only after the thread has
    // ended, because the thread's context draws on it.
    mIsStopped = true;
    SDL_WaitThread(mThread, nullptr);
    if (mWindow) SDL_DestroyWindow(mWindow);
}

std::size_t Surface::Rehearsal::countReady() const {
    if (mIsOver) return mDrawnAt.size();
    const std::int64_t settled = nanosecondsNow() - std::chrono::nanoseconds(kSettling).count();
    // Stops at the first state that is undrawn or too fresh: at 300 ms, stamps of 100, 200 and 0
    // ms give 1, as only those up to 150 ms have settled.
    const auto unsettled = std::ranges::find_if(mDrawnAt, [settled](const std::atomic<std::int64_t>& drawnAt) {
        const std::int64_t at = drawnAt;
        return at == 0 || at > settled;
    });
    return static_cast<std::size_t>(unsettled - mDrawnAt.begin());
}

void Surface::Rehearsal::rehearse() {
    // Made on this thread, where it is current for its whole life; it shares nothing with the surface's.
    SDL_GLContext context = SDL_GL_CreateContext(mWindow);
    if (!context) {
        Log::warn("The drawing states are made ready in the frames: no second context ({})", SDL_GetError());
        mIsOver = true;
        return;
    }
    {
        // This block ends the renderer's life while its context is still current.
        Renderer renderer;
        const std::size_t states = std::min(renderer.getStates().size(), mDrawnAt.size());
        for (std::size_t next = 0; !mIsStopped && next < states; ++next) {
            renderer.prepareState(next);
            // Waits until the draw has really been carried out; a stamp taken while it was still
            // queued would start the settling time too early.
            glFinish();
            mDrawnAt[next] = nanosecondsNow();
        }
    }
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(context);
    mIsOver = true;
}
