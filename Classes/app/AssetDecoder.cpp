/*
 * Unscrambles assets in place: the marker is cut off by shrinking the size, and the rest is XORed.
 */
#include "app/AssetDecoder.h"

#include <span>
#include <string_view>

namespace {
constexpr std::string_view kMarker = "dataencrypto";
}

void vkr_DataDecodeFun(const std::string&, unsigned char* data, std::uint64_t* size, int key) {
    if (!std::string_view(reinterpret_cast<const char*>(data), *size).ends_with(kMarker)) return;
    *size -= kMarker.size();
    for (unsigned char& byte : std::span(data, *size)) byte ^= static_cast<unsigned char>(key);
}

void vkr_DataDecodeFun_plist(const std::string& path, unsigned char* data, std::uint64_t* size, int key) {
    const std::uint64_t storedSize = *size;
    vkr_DataDecodeFun(path, data, size, key);
    // Only a decoded file has shrunk, so the zero overwrites the marker's first byte: 112 stored
    // bytes become 100, and data[100] is cleared.
    if (*size < storedSize) data[*size] = 0;
}
