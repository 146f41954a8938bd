/*
 * Runs Xvfb as a child process and points this process's environment at it. The constructor forks,
 * the child becomes the server, and the parent waits on a pipe for the display number before it
 * sets DISPLAY, so SDL must open its window only after the constructor has returned. The
 * destructor ends the server and reaps it.
 */
#include "VirtualScreen.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kStartMillis = 10'000;

}  // namespace

VirtualScreen::VirtualScreen(Size size) {
    // The server picks a free display itself and writes its number to this pipe once it takes connections.
    std::array<int, 2> ready{};
    if (pipe(ready.data()) != 0) throw std::runtime_error("cannot start the X server");
    mServer = fork();
    if (mServer < 0) throw std::runtime_error("cannot start the X server");
    if (mServer == 0) {
        // The kernel ends the server when the bench dies, even in a crash that skips the
        // destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(ready[0]);
        const std::string screen =
            std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height)) + "x24";
        const std::string fd = std::to_string(ready[1]);
        if (!freopen("/dev/null", "w", stderr)) _exit(126);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        // Reached only when Xvfb could not be run. The pipe then closes with the child, so the
        // parent reads its end and throws without waiting out the timeout.
        _exit(127);
    }
    // While the parent held a write end too, the read below could never see the end of the pipe.
    close(ready[1]);
    std::string display;
    pollfd wait{ready[0], POLLIN, 0};
    // The timeout applies to each byte. "99" and a newline give the display ":99".
    for (char digit = 0; poll(&wait, 1, kStartMillis) == 1 && read(ready[0], &digit, 1) == 1 && digit != '\n';) {
        if (display.size() < 8) display += digit;
    }
    close(ready[0]);
    if (display.empty()) throw std::runtime_error("the X server did not start (is xvfb installed?)");
    setenv("DISPLAY", (":" + display).c_str(), 1);
    // Either variable could steer SDL away from this X server.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualScreen::~VirtualScreen() {
    if (mServer <= 0) return;
    kill(mServer, SIGTERM);
    while (waitpid(mServer, nullptr, 0) < 0 && errno == EINTR) {
    }
}
