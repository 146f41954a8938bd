/*
 * Reads numbers leniently, so that text without one gives 0 rather than an error, and builds
 * strings by replacement. toInt narrows what toInt64 reads.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Text {

int toInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(text), Limits::min(), Limits::max()));
}

std::int64_t toInt64(std::string_view text) {
    // The copy gives strtoll the terminating null that a view may lack.
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}

double toDouble(std::string_view text) {
    // Not strtod: its decimal point follows the locale.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    // Stays 0 when from_chars finds no number, or one out of range.
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` matches at every position, so the loop would never end.
    if (from.empty()) return text;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string fillWith(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    const std::string* value = values.begin();
    while (!pattern.empty()) {
        std::size_t used = 2;
        if (pattern.starts_with("%%")) {
            text += '%';
        } else if ((pattern.starts_with("%d") || pattern.starts_with("%s")) && value != values.end()) {
            // The pattern is used up from its front, so a "%d" inside a value is not filled in
            // turn.
            text += *value++;
        } else {
            text += pattern.front();
            used = 1;
        }
        pattern.remove_prefix(used);
    }
    return text;
}

}  // namespace Text
