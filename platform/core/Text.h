#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace Text {

/// The leading number of `text` after any white space; 0 when there is none, the nearest limit when it is too large.
int toInt(std::string_view text);
std::int64_t toInt64(std::string_view text);
/// As toInt; infinities and NaN read 0.
double toDouble(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

std::string fillWith(std::string_view pattern, std::initializer_list<std::string> values);

/// Puts `values` in place of the "%d" and "%s" of a pattern that comes from a table or a translation, in order.
/// "%%" gives "%"; anything else, and a placeholder without a value, stays as it is.
template <class... Values>
std::string fill(std::string_view pattern, const Values&... values) {
    return fillWith(pattern, {fmt::format("{}", values)...});
}

}  // namespace Text
