#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"

/// Pixels in memory: rows from the top; red, green, blue and alpha bytes, the colours multiplied by the alpha.
struct Image {
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    /// Transparent.
    Image(int columns, int rows);

    /// From the content of a PNG or JPEG file; empty when it is malformed or too large.
    static Image decode(std::string_view file);
    /// The size of a picture whose file is whole, found without decoding it.
    static std::optional<Size> measure(std::string_view file);

    bool isEmpty() const { return pixels.empty(); }
    bool isOpaque() const;
    /// Counted from the top left; transparent outside the image.
    Color at(int column, int row) const;
    /// The content of a PNG file; empty for an empty image.
    std::string encodePng() const;
    /// The path must be absolute.
    bool savePng(const std::string& path) const;
};
