// A player past the first run, in the game's real window on a virtual X server, drawn by the software rasteriser and
// without sound. The driver leads the game to a screen on its stepped clock; then the window runs in real time, and the
// bench's timed tasks and mouse act on it as a player's would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Driver.h"
#include "NullSink.h"
#include "Process.h"
#include "Runtime.h"
#include "VirtualScreen.h"
#include "Window.h"
#include "core/Callback.h"

class MenuWindow {
public:
    /// Sets the save's keys before the game launches.
    explicit MenuWindow(const std::vector<std::pair<std::string, std::string>>& keys = {});

    Driver& driver() { return mDriver; }
    Window& window() { return mWindow; }
    /// One line of a drive script.
    void command(const std::vector<std::string>& words);

    /// Runs `task` that many seconds after the window has started to run.
    void after(double seconds, Callback<> task);
    /// The left button at a point of the game, as the window hears it from the X server.
    void press(Vec2 point);
    void moveTo(Vec2 point);
    void release(Vec2 point);
    /// Until the game ends; throws when it ended before `seconds` had passed.
    void run(double seconds);

private:
    VirtualScreen mScreen;
    TemporaryFolder mSave;
    Runtime mRuntime;
    Window mWindow;
    Driver mDriver;
};
