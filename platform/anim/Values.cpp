/*
 * Reads the small text values that asset files are made of. Each reader takes the whole text or
 * gives an empty optional, so no half-read value gets through, and the larger readers are built
 * from split and number.
 */
#include "anim/Values.h"

#include <charconv>
#include <cmath>

std::vector<std::string_view> Values::split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // At the last piece `end` is npos; substr cuts the length to fit, and the next search
        // finds nothing and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<float> Values::number(std::string_view text) {
    // from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text such as the "px" in "12px" is refused, and the negated comparison refuses NaN
    // as well.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= kLargest)) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::vector<float>> Values::numbers(std::string_view text) {
    std::vector<float> values;
    for (const std::string_view word : split(text)) {
        if (!store(values.emplace_back(), number(word))) return std::nullopt;
    }
    return values.empty() ? std::nullopt : std::optional(std::move(values));
}

std::optional<Vec2> Values::pair(std::string_view text) {
    const auto values = numbers(text);
    if (!values || values->size() > 2) return std::nullopt;
    // With a single number, front and back are the same element.
    return Vec2(values->front(), values->back());
}

std::optional<Color> Values::color(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Six digits get a full alpha: "#ff8000" becomes ff8000ff, which is 255, 128, 0, 255.
    if (text.size() == 7) rgba = rgba << 8 | 0xff;
    const auto byte = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    return Color(byte(24), byte(16), byte(8), byte(0));
}
