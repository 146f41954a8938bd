// Picture files, read through Files and shared by path. Textures that nothing else holds stay until the cache is over
// its budget, and then go, the longest unused first.
#pragma once

#include <string_view>

#include "render/Texture.h"

namespace TextureCache {

/// Null, and reported, when the file is missing or malformed. Hold the result in a RefPtr to keep it past the frame.
Texture* load(std::string_view path);
/// Loads, and where there is a window also decodes and uploads it now, with the smaller versions that drawing it small
/// needs, so that the first draw does not stall.
Texture* preload(std::string_view path);
/// As preload(), for a picture that is never drawn smaller than it is: it needs no smaller versions, which would cost
/// a third more.
Texture* preloadAtFullSize(std::string_view path);
/// As preload(), and where there is a window, keeps what a cross-fade of the picture needs while the result is held
/// (Renderer::prepareForMix). Null when the file is missing or malformed.
RefPtr<Ref> preloadForMix(std::string_view path);
/// Null unless it is in the cache.
Texture* find(std::string_view path);
/// Whoever holds the texture keeps it; the next load reads the file again.
void remove(std::string_view path);
void removeUnused();
/// Lets the unused textures go, the longest unused first, until the cache is within its budget. A load does as much,
/// but a texture that was still held while the next scene loaded its own waits for the next load.
void trim();

void setBudget(std::size_t bytes);

}  // namespace TextureCache
