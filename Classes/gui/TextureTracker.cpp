/*
 * Keeps a small list of texture keys with their use counts and evicts from the texture cache when
 * a new key finds the list full.
 */
#include "gui/TextureTracker.h"

#include <algorithm>
#include <vector>

#include "render/TextureCache.h"

namespace {

struct MySpriteTextureInfo {
    std::string key;
    int uses = 1;
};

std::vector<MySpriteTextureInfo> gTracked;
std::size_t gLimit = 5;

}  // namespace

void _pushToMySpriteVector(const std::string& key) {
    if (key.empty()) return;
    if (const auto known = std::ranges::find(gTracked, key, &MySpriteTextureInfo::key); known != gTracked.end()) {
        ++known->uses;
        return;
    }
    if (gTracked.size() >= gLimit) {
        // Among equal counts the first in the list goes, which is the one tracked longest.
        const auto leastUsed = std::ranges::min_element(gTracked, {}, &MySpriteTextureInfo::uses);
        // The key lives in the list entry, so the cache is told before the entry is erased.
        TextureCache::remove(leastUsed->key);
        gTracked.erase(leastUsed);
    }
    gTracked.push_back({key});
}

void _setPhoneMomoryMax(int megabytes) {
    // 512 gives 5, 513 gives 10, 2048 still 10 and 2049 gives 15.
    gLimit = megabytes <= 512 ? 5 : megabytes <= 2048 ? 10 : 15;
}

void _clearMySpriteVector() {
    for (const MySpriteTextureInfo& texture : gTracked) TextureCache::remove(texture.key);
    gTracked.clear();
}
