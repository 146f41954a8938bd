// The signals by which a desktop asks a program to end: SIGHUP (its terminal closed, a logout), SIGTERM (a logout, a
// shutdown, kill) and SIGINT (Ctrl-C). Each quits the game as closing its window does, saved; more of them change
// nothing. A signal that the game was started ignoring, as nohup does with SIGHUP, stays ignored.
#pragma once

namespace QuitSignals {

/// From here on, a quit signal is noted for the window's loop rather than ending the process at once.
void catchThem();
bool haveCome();

}  // namespace QuitSignals
