#pragma once

#include <cairo.h>

#include "art/Kit.h"

namespace bake {

/// Pixels, transparent at first.
class Canvas {
public:
    /// Part of every picture's hash; raise it when the same SVG should give other pixels.
    static constexpr int kVersion = 1;

    Canvas(int width, int height);
    explicit Canvas(const Drawing& drawing);

    void draw(const Drawing& drawing, int x, int y);
    void draw(const Canvas& other, int x, int y, double scale);
    /// As JPEG if the name ends in ".jpg", else as PNG.
    void save(const fs::path& file) const;

private:
    void saveJpeg(const fs::path& file) const;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> mSurface;
};

}  // namespace bake
