#include "io/Memory.h"

#include <chrono>
#include <utility>

#include <malloc.h>

#include "core/Log.h"
#include "render/Surface.h"
#include "render/TextureCache.h"

namespace {

/// One area for the main thread, which makes nearly every allocation, and one that the other threads share.
constexpr int kAreas = 2;
/// From a small picture's size up: below it lie the blocks that a frame takes and frees, which would each cost a
/// mapping.
constexpr int kMappedFromBytes = 256 << 10;

bool isAsked = false;

void giveBack(const char* when) {
    const auto start = std::chrono::steady_clock::now();
    malloc_trim(0);
    Log::debug("memory given back {} in {:.1f} ms", when,
               std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

void Memory::configure() {
    mallopt(M_ARENA_MAX, kAreas);
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
}

void Memory::screenGone() {
    if (Surface* surface = Surface::current()) surface->getRenderer().letGoOfLastFrame();
    giveBack("as a screen went");
    isAsked = true;
}

void Memory::giveBackIfAsked() {
    if (!std::exchange(isAsked, false)) return;
    TextureCache::trim();
    giveBack("after the next screen's first frame");
}
