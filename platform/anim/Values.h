// The values that particle, armature and UI package files share (docs/formats.md).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Geometry.h"
#include "render/Blend.h"

namespace Values {

/// Anything larger is a mistake, and would overflow further on.
inline constexpr float kLargest = 1e6f;

/// Empty pieces are left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<float> number(std::string_view text);
/// At least one.
std::optional<std::vector<float>> numbers(std::string_view text);
/// Two numbers, or one that stands for both.
std::optional<Vec2> pair(std::string_view text);
std::optional<Color> color(std::string_view text);

template <class T>
std::optional<T> choice(std::string_view text, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto found = std::ranges::find(choices, text, &std::pair<std::string_view, T>::first);
    return found == choices.end() ? std::nullopt : std::optional(found->second);
}

inline std::optional<bool> flag(std::string_view text) {
    return choice<bool>(text, {{"true", true}, {"false", false}});
}

inline std::optional<Blend> blend(std::string_view text) {
    return choice<Blend>(text, {{"add", Blend::Add}, {"normal", Blend::Normal}});
}

/// As a fraction of the height, from the bottom.
inline std::optional<float> verticalAlignment(std::string_view text) {
    return choice<float>(text, {{"top", 1}, {"center", 0.5f}, {"bottom", 0}});
}

/// Stores a value that could be read, and tells whether it could.
template <class Target, class T>
bool store(Target& target, std::optional<T> value) {
    if (value) target = std::move(*value);
    return value.has_value();
}

}  // namespace Values
