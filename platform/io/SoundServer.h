// How far behind the game's mixer the listener is, as the sound server tells it. The mixer knows only what it has
// mixed; a sound server (PulseAudio, or PipeWire through its PulseAudio service) holds the stream in a queue of its own
// and then in its output's buffer, and says how long each is. What the driver has yet to write is not in them: the
// driver writes a buffer after it is mixed, bit by bit as the server asks for more. So the server is asked from the
// mixer's thread as a buffer has been mixed, when everything before it has been written and none of it, and the
// mixer's thread waits for the answer (a short while at most, or the answer is dropped).
//  - It asks a few times a second; the median of the last few answers is given, which no single late reply moves.
//  - Where there is no server, or it does not know this process's stream, there is no answer; nor while the stream
//    waits longer than a game could keep time with, as a new one does at first on an idle server.
//  - A server that takes a connection and never answers would hold whoever waits for it: SDL opens its device only
//    once the server has answered, and closes it only once its thread has heard from the server again. So the server
//    is asked first whether it answers at all, and nothing here waits for it longer than a moment.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace SoundServer {

/// Whether a server answers a new connection within `time`; false also when there is none, and as soon as
/// `isWanted` says that the answer is no longer wanted.
bool answersWithin(std::chrono::milliseconds time, const std::function<bool()>& isWanted);

void start();
void stop();

/// On the mixer's thread, right after a buffer of `seconds` was mixed at `mixedAt` and before the driver writes it.
void afterMixing(double seconds, std::chrono::steady_clock::time_point mixedAt);

/// How long before the listener hears it a buffer is mixed: the buffer itself, and then the server's queue of the
/// stream and its output's latency. Empty until the server has said.
std::optional<double> getDepthSeconds();

}  // namespace SoundServer
