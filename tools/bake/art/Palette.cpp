/*
 * Parses, changes and prints colours. Palette::load() reads named colours through the same color()
 * that later resolves them, so an entry can build on earlier ones. Arithmetic on a Color is not
 * clamped; text() brings the channels back into range when it prints them.
 */
#include "art/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace bake {

Color Color::mixed(const Color& other, double share) const {
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

// The three weights add up to 1, so greys stay as they are. At 120 degrees they are 0, 0 and 1,
// which turns pure red into pure green. Angles between can push a channel out of range: at 60, red
// gets a blue of -1/3.
Color Color::hueTurned(double degrees) const {
    // A rotation about the grey diagonal of the colour cube.
    const double angle = degrees * std::numbers::pi / 180;
    const double spread = (1 - std::cos(angle)) / 3;
    const double own = std::cos(angle) + spread;
    const double next = spread - std::sin(angle) * std::numbers::inv_sqrt3;
    const double previous = spread + std::sin(angle) * std::numbers::inv_sqrt3;
    return {red * own + green * next + blue * previous, green * own + blue * next + red * previous,
            blue * own + red * next + green * previous, alpha};
}

std::string Color::text() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(red), byte(green), byte(blue));
    // Compares the rounded byte, so an alpha of 0.999 counts as opaque.
    return byte(alpha) == 255 ? opaque : fmt::format("{}{:02x}", opaque, byte(alpha));
}

void Palette::load(const fs::path& file) {
    for (const Line& line : readLines(file)) {
        const std::vector<std::string> sides = split(line.text, '=');
        // The colour is resolved before its name is added, so a line can refer to names above it
        // but not to itself.
        if (sides.size() != 2 || !mColors.emplace(sides[0], color(sides[1], line.where)).second) {
            throw Error(line.where, "expected 'name = colour' with a new name");
        }
    }
}

Color Palette::color(const std::string& text, const Location& where) const {
    // Opacities multiply, from the last slash inwards: "cyan/0.5/0.5" has a quarter of cyan's own
    // alpha.
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        Color faded = color(text.substr(0, slash), where);
        faded.alpha *= parseNumber(text.substr(slash + 1), where);
        return faded;
    }
    if (const auto named = mColors.find(text); named != mColors.end()) {
        return named->second;
    }
    if (text == "none") {
        return {.alpha = 0};
    }
    const bool hex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!hex || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        throw Error(where, fmt::format("'{}' is not a colour", text));
    }
    const auto channel = [&](size_t index) {
        // A short form doubles its digit: in "#0f8" channel 2 reads "88", or 136/255. The check
        // above has left only hex digits, so stoi() cannot fail.
        const std::string digits = text.size() == 4 ? std::string(2, text[1 + index]) : text.substr(1 + 2 * index, 2);
        return std::stoi(digits, nullptr, 16) / 255.0;
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

}  // namespace bake
