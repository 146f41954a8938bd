/*
 * Picks the SDL audio driver from environment variables and the file system alone, so choosing
 * never waits for a sound server.
 */
#include "io/SoundDriver.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace SoundDriver {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isSocket(const fs::path& path) {
    std::error_code error;
    return fs::is_socket(path, error);
}

/// ALSA names a playback device pcmC<card>D<device>p.
bool hasPlaybackDevice(const fs::path& folder) {
    std::error_code error;
    // A missing or unreadable folder gives the end iterator at once, so it counts as no device;
    // pcmC0D0p matches, pcmC0D0c does not.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with('p')) return true;
    }
    return false;
}

bool canPlay(const std::string& driver, const Machine& machine) {
    // With an empty or relative folder, the sockets would be looked for under the working
    // directory.
    const bool hasRuntime = machine.runtimeFolder.starts_with('/');
    if (driver == "pulseaudio") {
        // A named server needs no local socket, as it may be on another machine; whether it
        // answers is found out when the device is opened.
        return !machine.pulseServer.empty() ||
               (hasRuntime && isSocket(fs::path(machine.runtimeFolder) / "pulse/native"));
    }
    if (driver == "pipewire") return hasRuntime && isSocket(fs::path(machine.runtimeFolder) / "pipewire-0");
    if (driver == "alsa") return hasPlaybackDevice(machine.deviceFolder);
    // The others are rare on Linux, or write to a file, or play nowhere.
    return false;
}

}  // namespace

Machine thisMachine() {
    return {.chosenDriver = variable("SDL_AUDIODRIVER"),
            .runtimeFolder = variable("XDG_RUNTIME_DIR"),
            .pulseServer = variable("PULSE_SERVER")};
}

std::optional<std::string> choose(const Machine& machine, const std::vector<std::string>& available) {
    // Taken unchecked, even when `available` lacks it.
    if (!machine.chosenDriver.empty()) return machine.chosenDriver;
    // The first playable name wins, so the order of `available` is the order of preference.
    const auto found = std::ranges::find_if(available, [&](const std::string& name) { return canPlay(name, machine); });
    if (found == available.end()) return {};
    return *found;
}

}  // namespace SoundDriver
