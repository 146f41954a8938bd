// The graphics driver's cache of compiled drawing states, for this process alone, as on a new install. The software
// rasteriser compiles a state of its pipeline the first time it draws in it, and keeps what it compiled on disk for the
// next process (in ~/.cache/mesa_shader_cache, or where MESA_SHADER_CACHE_DIR or XDG_CACHE_HOME point), so a cache that
// earlier runs have filled hides what a new player meets. Made before the window opens.
#pragma once

#include <cstdint>

#include "Process.h"

class EmptyShaderCache {
public:
    EmptyShaderCache();

    /// What the driver has put in it.
    std::uintmax_t bytes() const;

private:
    TemporaryFolder mFolder;
};
