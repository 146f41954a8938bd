/*
 * Draws the spectrograms of several sound files into one PNG, stacked with a label above each.
 * Every file is decoded and turned into a block of pixels in parallel; after that, one thread
 * copies the blocks into a cairo surface and writes the names over it. A pixel's column picks a
 * moment, its row a frequency, and its colour the level found there.
 */
#include "music/Spectrograms.h"

#include <cmath>
#include <memory>

#include <cairo.h>

#include "jobs/Runner.h"
#include "music/SoundFile.h"
#include "music/Spectrum.h"

namespace bake {
namespace {

constexpr int kWidth = 1600;
constexpr int kRowHeight = 150;
constexpr int kLabelHeight = 18;
constexpr size_t kWindow = 4096;
constexpr double kLowest = 30;
constexpr double kHighest = 16000;
/// Darkest at this many dB below full scale.
constexpr double kFloor = -75;

/// Black through violet and orange to pale yellow.
std::array<uint32_t, 3> heat(double share) {
    const auto ramp = [&](double low, double high) {
        return static_cast<uint32_t>(255 * std::clamp((share - low) / (high - low), 0.0, 1.0));
    };
    // Full at 0.5, where the two branches meet, gone from 0.8 to 0.85, then rising again. The
    // second ramp starts only after the first has reached 255, so the unsigned sum cannot wrap
    // below 0.
    const uint32_t blue = share < 0.5 ? ramp(0, 0.3) : 255 - ramp(0.5, 0.8) + ramp(0.85, 1);
    return {ramp(0.15, 0.6), ramp(0.5, 0.95), std::min(blue, 255u)};
}

/// Pixels of one row, in the cairo layout: a 32-bit word a pixel.
std::vector<uint32_t> drawRow(const Sound& sound, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth * height));
    const double hop = static_cast<double>(sound.frames()) / kWidth;
    for (int column = 0; column < kWidth; ++column) {
        // A column shows just the window at its start. In a sound longer than about 149 s the hop
        // exceeds 4096 frames, and what lies between two windows is not drawn.
        const std::vector<float> bins = magnitudes(sound, static_cast<size_t>(column * hop), kWindow);
        for (int row = 0; row < height; ++row) {
            const double share = 1 - (row + 0.5) / height;
            // Equal steps up the picture are equal ratios: half way up is 693 Hz, which falls in
            // bin 64. Near the bottom several rows share a bin, while near the top each row picks
            // one bin and passes over dozens.
            const double hertz = kLowest * std::pow(kHighest / kLowest, share);
            const auto bin = std::min(bins.size() - 1, static_cast<size_t>(hertz * kWindow / kSampleRate));
            // Under a Hann window a sine of full scale peaks at a quarter of the window's size,
            // which makes it 0 dB here. The tiny addend keeps the logarithm finite in silence.
            const double decibels = 20 * std::log10(bins[bin] / (kWindow / 4.0) + 1e-9);
            const auto [red, green, blue] = heat((decibels - kFloor) / -kFloor);
            pixels[static_cast<size_t>(row * kWidth + column)] = 0xff000000u | red << 16 | green << 8 | blue;
        }
    }
    return pixels;
}

Sound readSound(const fs::path& path) {
    if (path.extension() == ".mp3") {
        return decodeMp3(readFile(path), {path.string()});
    }
    // The baker's own WAVs: a 44-byte header, then 16-bit stereo.
    const std::string bytes = readFile(path);
    constexpr size_t kHeader = 44;
    Sound sound(bytes.size() > kHeader ? (bytes.size() - kHeader) / 4 : 0);
    for (size_t frame = 0; frame < sound.frames(); ++frame) {
        for (size_t side = 0; side < 2; ++side) {
            const size_t at = kHeader + frame * 4 + side * 2;
            // The low byte must lose its sign first: bytes 80 01 (hex) are 384, but a
            // sign-extended 80 would set all the high bits and give -128.
            const auto value = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | bytes[at + 1] << 8);
            sound.channels[side][frame] = value / 32768.0f;
        }
    }
    return sound;
}

}  // namespace

void writeSpectrogramSheet(const std::vector<fs::path>& files, const fs::path& output) {
    const int rowHeight = kRowHeight + kLabelHeight;
    std::vector<std::vector<uint32_t>> rows(files.size());
    // Each job writes only its own element of `rows`, so no lock is needed.
    inParallel(files.size(), [&](size_t index) { rows[index] = drawRow(readSound(files[index]), kRowHeight); });
    const int height = std::max(1, static_cast<int>(files.size()) * rowHeight);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(cairo.get(), 0.05, 0.04, 0.18);
    cairo_paint(cairo.get());
    // Cairo must finish its own drawing before the pixels are touched directly, and be told
    // afterwards that they changed, or it may work from stale contents.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (size_t index = 0; index < rows.size(); ++index) {
        const int top = static_cast<int>(index) * rowHeight + kLabelHeight;
        for (int row = 0; row < kRowHeight; ++row) {
            // Goes row by row, since the surface's stride is cairo's choice and counts bytes, not
            // pixels.
            std::copy_n(rows[index].data() + static_cast<size_t>(row * kWidth), kWidth,
                        reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(top + row) * stride));
        }
    }
    cairo_surface_mark_dirty(surface.get());
    cairo_set_source_rgb(cairo.get(), 0.66, 0.83, 1);
    cairo_set_font_size(cairo.get(), 13);
    for (size_t index = 0; index < files.size(); ++index) {
        cairo_move_to(cairo.get(), 4, static_cast<double>(index) * rowHeight + 14);
        cairo_show_text(cairo.get(), files[index].filename().string().c_str());
    }
    if (cairo_surface_write_to_png(surface.get(), output.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw Error({output.string()}, "cannot be written");
    }
}

}  // namespace bake
