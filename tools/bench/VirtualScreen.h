// A virtual X server of the bench's own, so that the game's real window opens, draws and swaps as on a desktop, with
// nothing shown to anyone. DISPLAY points at it while it lasts.
#pragma once

#include <sys/types.h>

#include "core/Geometry.h"

class VirtualScreen {
public:
    /// Large enough that the window opens at 720 x 1280. Throws when the server does not come up.
    explicit VirtualScreen(Size size = {800, 1400});
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

private:
    pid_t mServer = -1;
};
