/*
 * Reads PNG and JPEG files into RGBA pixels multiplied by their alpha, and writes such pixels back
 * as PNG. measure() walks the file's own structure and gives a size only when that holds together;
 * decode() asks it first, then leaves the decoding to SDL_image and multiplies the result by
 * alpha. encodePng() goes the other way on a copy: divide by alpha, compress with zlib, wrap in
 * chunks. Failures come back as an empty image, string or optional, not as an error.
 */
#include "render/Image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <zlib.h>

#include "io/Files.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr std::string_view kJpegEnd = "\xff\xd9";

using SdlSurface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

// Bytes past the end are left out instead of counted as zero, so callers check the length first.
std::uint32_t readBigEndian(std::string_view bytes, std::size_t offset, std::size_t count = 4) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

void appendBigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(value >> shift);
}

std::uint32_t checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// Compared while still unsigned, so a huge value from a file cannot turn negative on its way into
// a Size.
std::optional<Size> checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || std::max(width, height) > Image::kMaxSide) return {};
    return Size(width, height);
}

// Walks the chunks and gives the size only on reaching IEND after a size and some pixel data. A
// file cut short, or with a wrong checksum on the way, gives nothing.
std::optional<Size> measurePng(std::string_view file) {
    constexpr std::size_t kChunkFrame = 12;  // length, type and checksum
    std::optional<Size> size;
    bool hasPixels = false;
    for (std::string_view rest = file.substr(kPngSignature.size()); rest.size() >= kChunkFrame;) {
        const std::size_t length = readBigEndian(rest, 0);
        // The loop condition keeps this subtraction from going below zero.
        if (length > rest.size() - kChunkFrame) break;
        // The checksum covers the type and the data but not the length, so the chunk is taken from
        // the type on. Its data therefore starts at 4, where IHDR holds the width, with the height
        // at 8.
        const std::string_view chunk = rest.substr(4, 4 + length);
        if (checksum(chunk) != readBigEndian(rest, 8 + length)) break;
        if (chunk.starts_with("IHDR")) {
            if (size || length != 13) break;
            size = checkedSize(readBigEndian(chunk, 4), readBigEndian(chunk, 8));
        }
        // Any chunk before a valid IHDR ends the walk.
        if (!size) break;
        hasPixels |= chunk.starts_with("IDAT");
        if (chunk.starts_with("IEND") && hasPixels) return size;
        rest.remove_prefix(length + kChunkFrame);
    }
    return {};
}

std::optional<Size> measureJpeg(std::string_view file) {
    if (file.rfind(kJpegEnd) == std::string_view::npos) return {};
    // Starts behind the two-byte start marker. A segment's length counts its own two bytes but not
    // the marker: a length of 16 moves on by 18.
    for (std::size_t at = 2; at + 9 <= file.size(); at += 2 + readBigEndian(file, at + 2, 2)) {
        const std::uint32_t marker = readBigEndian(file, at, 2);
        if (marker < 0xffc0 || marker > 0xffc2) continue;
        // Behind the marker come the length (2 bytes), the precision (1), then the height at 5 and
        // the width at 7.
        return checkedSize(readBigEndian(file, at + 7, 2), readBigEndian(file, at + 5, 2));
    }
    return {};
}

void multiplyByAlpha(std::vector<std::uint8_t>& pixels) {
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Rounds as vertexColor() does in DrawList.cpp. Alpha 0 turns the colour black, and that
        // colour is lost.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * alpha + 127) / 255);
    }
}

// Undoes multiplyByAlpha() as nearly as bytes allow: 200 at alpha 128 was stored as 100 and comes
// back as 199. Alpha 0 is passed over, as it cannot be divided by.
void divideByAlpha(std::uint8_t* pixel, int count) {
    for (; count > 0; --count, pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255 || alpha == 0) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = Color::channel((pixel[i] * 255 + alpha / 2) / alpha);
    }
}

// `typeAndData` must open with the four letters of the type, which the length leaves out: a bare
// IEND gets length 0.
void appendChunk(std::string& file, const std::string& typeAndData) {
    appendBigEndian(file, static_cast<std::uint32_t>(typeAndData.size() - 4));
    file += typeAndData;
    appendBigEndian(file, checksum(typeAndData));
}

}  // namespace

// The leading std::size_t makes the whole product wide. The pixels start as zeros, wholly
// transparent.
Image::Image(int columns, int rows) : width(columns), height(rows), pixels(std::size_t{4} * columns * rows) {}

Image Image::decode(std::string_view file) {
    if (!measure(file)) return {};
    // The final 1 has SDL_image close the stream, whether or not it can load the picture.
    SdlSurface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    // Only a palette or a colour key needs a surface in between; fresh memory is the dearest part of decoding.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    Image image(surface->w, surface->h);
    // Rows are packed without padding, which the other methods count on when they step through the
    // pixels.
    if (SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * image.width) != 0) {
        return {};
    }
    // Only after the conversion, when alpha is the fourth byte of each pixel.
    multiplyByAlpha(image.pixels);
    return image;
}

std::optional<Size> Image::measure(std::string_view file) {
    if (file.starts_with(kPngSignature)) return measurePng(file);
    return file.starts_with(kJpegSignature) ? measureJpeg(file) : std::nullopt;
}

bool Image::isOpaque() const {
    for (const std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] != 255) return false;
    }
    // An empty image has no pixel to fail the test, yet does not count as opaque.
    return !isEmpty();
}

Color Image::at(int column, int row) const {
    // Outside the picture all is transparent, so neighbours of an edge texel can be read without a
    // check.
    if (column < 0 || row < 0 || column >= width || row >= height) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &pixels[std::size_t{4} * (row * width + column)];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

std::string Image::encodePng() const {
    if (isEmpty()) return {};
    // Each row opens with its filter, which is left at "none".
    const std::size_t rowBytes = std::size_t{4} * width;
    // One byte more for each row: a picture 2 wide takes 9 bytes a row. The vector's zeros are the
    // filter bytes.
    std::vector<std::uint8_t> rows((rowBytes + 1) * height);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* target = &rows[row * (rowBytes + 1) + 1];
        std::memcpy(target, &pixels[row * rowBytes], rowBytes);
        divideByAlpha(target, width);
    }
    // Room for the worst case; compress2 then sets packedSize to what it used, and the string is
    // cut to that.
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, rows.data(), rows.size(), 2) != Z_OK) return {};
    packed.resize(packedSize);

    std::string header = "IHDR";
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // A list rather than a string literal, which would end at its first zero byte.
    header += {8, 6, 0, 0, 0};  // 8 bits a channel, RGBA, not interlaced
    std::string file(kPngSignature);
    for (const std::string& chunk : {header, "IDAT" + packed, std::string("IEND")}) appendChunk(file, chunk);
    return file;
}

bool Image::savePng(const std::string& path) const {
    const std::string file = encodePng();
    // Nothing is written when encoding gave nothing, so a file already at `path` stays as it was.
    return !file.empty() && Files::write(path, file);
}
