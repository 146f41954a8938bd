#include "render/TextureCache.h"

#include <algorithm>
#include <map>

#include "core/Log.h"
#include "io/Files.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace {

struct Entry {
    RefPtr<Texture> texture;
    std::uint64_t lastUse = 0;
    /// The director's frame in which it was last looked up.
    long lastFrame = 0;
};

struct Cache {
    std::map<std::string, Entry, std::less<>> entries;
    std::size_t bytes = 0;
    // Drawn, a texture takes a third more for its mipmaps, and under a software rasteriser it lies in the process's
    // own memory. So the pictures that are kept for a return stay well below what the screens themselves show.
    std::size_t budget = std::size_t{32} << 20;
    std::uint64_t uses = 0;
};

Cache& cache() {
    static auto* instance = new Cache;
    return *instance;
}

/// What cross-fades keep of the pictures that they hold counts too: it is as much again as a picture in use.
std::size_t mixBytes() {
    const Surface* surface = Surface::current();
    return surface ? surface->getRenderer().getMixBytes() : 0;
}

void trimTo(std::size_t bytes) {
    bytes -= std::min(bytes, mixBytes());
    if (cache().bytes <= bytes) return;
    std::vector<const Entry*> unused;
    for (const auto& [path, entry] : cache().entries) {
        if (entry.texture->getReferenceCount() == 1) unused.push_back(&entry);
    }
    std::ranges::sort(unused, {}, &Entry::lastUse);
    for (const Entry* entry : unused) {
        if (cache().bytes > bytes) TextureCache::remove(entry->texture->getPath());
    }
}

RefPtr<Texture> readTexture(const std::string& path) {
    std::optional<std::string> file = Files::read(path, Files::kPictureLimit);
    const std::optional<Size> size = file ? Image::measure(*file) : std::nullopt;
    if (!size) {
        Log::badAsset(path, file ? "not a picture" : "missing");
        return nullptr;
    }
    return makeRef<Texture>(path, *size, [path, content = std::move(*file)] {
        Image image = Image::decode(content);
        if (image.isEmpty()) Log::badAsset(path, "not a picture");
        return image;
    });
}

}  // namespace

Texture* TextureCache::load(std::string_view path) {
    if (Texture* known = find(path)) return known;
    const RefPtr<Texture> texture = path.empty() ? nullptr : readTexture(std::string(path));
    if (!texture) return nullptr;
    cache().entries[texture->getPath()] = {texture, ++cache().uses, Director::get().getFrameNumber()};
    cache().bytes += texture->getByteCount();
    trimTo(cache().budget);
    return texture;
}

Texture* TextureCache::preload(std::string_view path) {
    Texture* texture = load(path);
    if (Surface* surface = Surface::current(); texture && surface && surface->isShown()) {
        surface->getRenderer().prepare(*texture);
    }
    return texture;
}

Texture* TextureCache::preloadAtFullSize(std::string_view path) {
    Texture* texture = load(path);
    if (Surface* surface = Surface::current(); texture && surface && surface->isShown()) {
        surface->getRenderer().upload(*texture);
    }
    return texture;
}

RefPtr<Ref> TextureCache::preloadForMix(std::string_view path) {
    Texture* texture = load(path);
    Surface* surface = Surface::current();
    if (!texture || !surface || !surface->isShown()) return texture;
    return surface->getRenderer().prepareForMix(*texture);
}

Texture* TextureCache::find(std::string_view path) {
    const auto found = cache().entries.find(path);
    if (found == cache().entries.end()) return nullptr;
    found->second.lastUse = ++cache().uses;
    found->second.lastFrame = Director::get().getFrameNumber();
    return found->second.texture;
}

void TextureCache::remove(std::string_view path) {
    const auto found = cache().entries.find(path);
    if (found == cache().entries.end()) return;
    // Whoever loaded it in this frame may not have taken hold of it yet. One that nobody has asked for since an earlier
    // frame goes at once: a new screen that loads its pictures in one frame would otherwise hold the last screen's
    // until the frame's end, beside its own.
    Texture* texture = found->second.texture;
    if (found->second.lastFrame == Director::get().getFrameNumber()) {
        texture->retain();
        texture->autorelease();
    }
    cache().bytes -= texture->getByteCount();
    cache().entries.erase(found);
}

void TextureCache::removeUnused() {
    trimTo(0);
}

void TextureCache::trim() {
    trimTo(cache().budget);
}

void TextureCache::setBudget(std::size_t bytes) {
    cache().budget = bytes;
    trimTo(bytes);
}
