// Which of SDL's sound drivers to open. SDL tries each of its drivers in turn, and the ones that fail print their own
// complaints to the terminal (ALSA alone prints eight lines on a machine without a sound card), so the driver is
// chosen here from what the machine shows: a sound server's socket, or a playback device.
#pragma once

#include <optional>
#include <string>

namespace SoundDriver {

struct Machine {
    /// SDL_AUDIODRIVER, XDG_RUNTIME_DIR and PULSE_SERVER; empty when unset.
    std::string chosenDriver;
    std::string runtimeFolder;
    std::string pulseServer;
    /// Where ALSA's devices lie.
    std::string deviceFolder = "/dev/snd";
};

/// The machine that the game runs on.
Machine thisMachine();

/// The first of `available` (SDL's drivers, in SDL's order) that can play on `machine`. A driver named in
/// SDL_AUDIODRIVER is taken as it stands; nothing when no driver can work.
std::optional<std::string> choose(const Machine& machine, const std::vector<std::string>& available);

}  // namespace SoundDriver
