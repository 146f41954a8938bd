/*
 * Checks which sound driver is chosen for a machine that is described by a few settings and by
 * files in a temporary folder. Each case lays out sockets and device files there, points the
 * description at them and compares the answer of SoundDriver::choose, which may be none. Nothing
 * is played and no server runs, so the result depends on the files and settings alone.
 */
#include "io/SoundDriver.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "Process.h"

namespace {

namespace fs = std::filesystem;

// Disk and dummy are on offer as well, so the cases without an answer also show that these two are
// not picked unasked.
const std::vector<std::string> kSdlOrder = {"pulseaudio", "pipewire", "alsa", "jack", "sndio", "disk", "dummy"};

/// A socket that a sound server would listen on.
void listenAt(const fs::path& path) {
    fs::create_directories(path.parent_path());
    sockaddr_un address{.sun_family = AF_UNIX};
    // Strictly smaller, because the path needs room for its terminator; copy writes none, and the
    // zeroed address supplies it.
    ASSERT_LT(path.string().size(), sizeof(address.sun_path));
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // Closing leaves the socket's file in place, which is all these tests need: the choice is made
    // without a server that answers.
    close(server);
}

// The paths in files and the runtime folder are relative; the loop puts them under a fresh
// temporary folder for each case. An empty chosen means that no driver fits.
struct Case {
    const char* what;
    std::vector<std::string> files;  // below the folder; "S:" makes a socket
    SoundDriver::Machine machine;
    std::optional<std::string> chosen;
};

TEST(SoundDriver, PicksTheFirstDriverThatTheMachineCanPlayOn) {
    const Case cases[] = {
        {"nothing at all, as in a container", {}, {}, {}},
        {"a pulse server's socket", {"S:run/pulse/native", "dev/pcmC0D0p"}, {.runtimeFolder = "run"}, "pulseaudio"},
        {"a pulse server named by address", {}, {.pulseServer = "tcp:host"}, "pulseaudio"},
        {"pipewire alone", {"S:run/pipewire-0"}, {.runtimeFolder = "run"}, "pipewire"},
        {"a sound card", {"dev/controlC0", "dev/pcmC0D0c", "dev/pcmC0D3p"}, {}, "alsa"},
        {"a microphone alone", {"dev/controlC0", "dev/pcmC0D0c"}, {}, {}},
        {"a file where the socket should be", {"run/pulse/native"}, {.runtimeFolder = "run"}, {}},
        {"no runtime folder, so no sockets", {"S:run/pulse/native"}, {.runtimeFolder = ""}, {}},
        {"the player's choice, as it stands", {}, {.chosenDriver = "disk"}, "disk"},
    };
    for (const Case& example : cases) {
        const TemporaryFolder folder;
        const fs::path root = folder.path();
        for (const std::string& file : example.files) {
            if (file.starts_with("S:")) {
                listenAt(root / file.substr(2));
            } else {
                fs::create_directories((root / file).parent_path());
                std::ofstream(root / file).put('\n');
            }
        }
        SoundDriver::Machine machine = example.machine;
        // An empty runtime folder stays empty, since joining it to the root would name the root
        // and the case without one would be lost.
        if (!machine.runtimeFolder.empty()) machine.runtimeFolder = (root / machine.runtimeFolder).string();
        // Set for every case, so that the sound cards of the machine running the test have no say.
        machine.deviceFolder = (root / "dev").string();
        EXPECT_EQ(SoundDriver::choose(machine, kSdlOrder), example.chosen) << example.what;
    }
}

TEST(SoundDriver, KeepsToTheDriversThatSdlWasBuiltWith) {
    const TemporaryFolder folder;
    listenAt(fs::path(folder.path()) / "pulse/native");
    const SoundDriver::Machine machine{.runtimeFolder = folder.path()};
    // The pulse socket is there, but a driver missing from the list is not chosen for it.
    EXPECT_EQ(SoundDriver::choose(machine, {"alsa", "dummy"}), std::nullopt);
    EXPECT_EQ(SoundDriver::choose(machine, {"alsa", "pulseaudio"}), "pulseaudio");
}

}  // namespace
