// How far behind the game's mixer the listener is, as the sound server tells it. The mixer knows only what it has
// handed over; a sound server (PulseAudio, or PipeWire through its PulseAudio service) holds the stream in a queue of
// its own and then in its output's buffer, and says how long each is.
//  - It asks a few times a second on a thread of its own; nothing waits for it.
//  - A report counts only when the mixer handed no buffer while it was asked for, so that it can be set against the
//    last one; the median of the last few is given, which no single late reply moves.
//  - Where there is no server, or it does not know this process's stream, there is no answer; nor while the stream
//    waits longer than a game could keep time with, as a new one does at first on an idle server.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace SoundServer {

/// The buffers that the mixer has handed over so far, and when it handed the last.
struct Handover {
    long count = 0;
    std::chrono::steady_clock::time_point at;
};

/// Starts asking; `lastHandover` is called on the asking thread.
void start(std::function<Handover()> lastHandover);
void stop();

/// How long before the listener hears it a buffer is handed over: the server's queue of the stream and its output's
/// latency. Empty until the server has said.
std::optional<double> getDepthSeconds();

}  // namespace SoundServer
