#include "QuitSignals.h"

#include <atomic>
#include <csignal>

#include <SDL.h>

namespace QuitSignals {
namespace {

std::atomic<bool> noted = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free atomic");

void note(int) {
    noted = true;
}

}  // namespace

void catchThem() {
    // SDL would turn only two of them into its quit event, and only once its video has started.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action.sa_handler = note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

bool haveCome() {
    return noted;
}

}  // namespace QuitSignals
