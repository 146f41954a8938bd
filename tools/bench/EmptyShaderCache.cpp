/*
 * Points the driver's cache variables at a folder of the object's own, for whatever reads them
 * afterwards, and sizes the cache by walking that folder recursively.
 */
#include "EmptyShaderCache.h"

#include <cstdlib>
#include <filesystem>

EmptyShaderCache::EmptyShaderCache() {
    setenv("MESA_SHADER_CACHE_DIR", mFolder.path().c_str(), 1);
    setenv("XDG_CACHE_HOME", mFolder.path().c_str(), 1);
    unsetenv("MESA_SHADER_CACHE_DISABLE");
}

std::uintmax_t EmptyShaderCache::bytes() const {
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mFolder.path())) {
        if (entry.is_regular_file()) total += entry.file_size();
    }
    return total;
}
