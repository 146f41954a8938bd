#include "player/BootText.h"

#include <charconv>

#include <fmt/format.h>

namespace {

/// A boot id and a few numbers fit well within this.
constexpr std::size_t kMaxLength = 200;
/// The end of the year 9999, which keeps any sum of two times far from overflowing.
constexpr std::int64_t kLatestTime = 253402300799;

/// The number at the front of `text` and the space before it.
template <class Number>
bool readNumber(std::string_view& text, Number& value) {
    if (text.empty() || text.front() != ' ') return false;
    text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

std::string formatBootTime(const Clock::BootTime& moment, std::span<const std::int64_t> numbers) {
    std::string text = fmt::format("{} {:.3f}", moment.boot, moment.seconds);
    for (const std::int64_t number : numbers) text += fmt::format(" {}", number);
    return text;
}

std::optional<Clock::BootTime> parseBootTime(std::string_view text, std::span<std::int64_t> numbers) {
    if (text.size() > kMaxLength) return std::nullopt;
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    Clock::BootTime moment{std::string(text.substr(0, space)), 0};
    text.remove_prefix(space);
    if (!readNumber(text, moment.seconds) || !(moment.seconds >= 0 && moment.seconds <= kLatestTime)) {
        return std::nullopt;
    }
    for (std::int64_t& number : numbers) {
        if (!readNumber(text, number) || number < 0 || number > kLatestTime) return std::nullopt;
    }
    return text.empty() ? std::optional(moment) : std::nullopt;
}
