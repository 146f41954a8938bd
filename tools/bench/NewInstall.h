// The game in its real window on a virtual X server, as on a new install: a new save, a sound server of the bench's own
// and an empty cache of compiled drawing states (EmptyShaderCache.h). Nothing is launched yet.
#pragma once

#include "Driver.h"
#include "EmptyShaderCache.h"
#include "NullSink.h"
#include "Process.h"
#include "Runtime.h"
#include "VirtualScreen.h"
#include "Window.h"

struct NewInstall {
    explicit NewInstall(Size window);

    // The cache, the sink and the screen first: the window's driver and SDL must find them when they open.
    EmptyShaderCache cache;
    NullSink sink;
    VirtualScreen screen;
    TemporaryFolder save;
    Runtime runtime;
    Driver driver;
    Window window;
};
