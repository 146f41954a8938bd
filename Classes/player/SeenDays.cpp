#include "player/SeenDays.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// A boot id, seconds and a local time fit well within this.
constexpr std::size_t kMaxAnchorLength = 160;

int dayOf(std::int64_t local) {
    const std::int64_t day = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(day, 0, std::numeric_limits<int>::max()));
}

template <class Number>
bool readNumber(std::string_view& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

}  // namespace

std::string formatDayAnchor(const DayAnchor& anchor) {
    return fmt::format("{} {:.3f} {}", anchor.at.boot, anchor.at.seconds, anchor.local);
}

std::optional<DayAnchor> parseDayAnchor(std::string_view text) {
    if (text.size() > kMaxAnchorLength) return std::nullopt;
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    DayAnchor anchor{.at = {std::string(text.substr(0, space)), 0}};
    text.remove_prefix(space + 1);
    if (!readNumber(text, anchor.at.seconds) || !std::isfinite(anchor.at.seconds) || text.empty() ||
        text.front() != ' ') {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (!readNumber(text, anchor.local) || !text.empty()) return std::nullopt;
    return anchor;
}

DayTurn turnDay(int granted, const std::optional<DayAnchor>& anchor, const Clock::BootTime& now,
                std::int64_t localNow) {
    const std::optional<double> elapsed = anchor ? Clock::realElapsed(anchor->at, now) : std::nullopt;
    DayTurn turn;
    if (elapsed) {
        turn.anchor = *anchor;
        turn.believed = dayOf(anchor->local + static_cast<std::int64_t>(std::floor(*elapsed)));
    } else {
        turn.anchor = {now, localNow};
        turn.believed = dayOf(localNow);
    }
    // A day granted after the day believed, from a save or a clock trusted ahead, gives way to it.
    turn.isNew = turn.believed > granted;
    turn.granted = turn.believed;
    return turn;
}

bool passDay(Saved<int>& latest, Saved<int>& believed, Saved<std::string>& anchor, std::int64_t localNow) {
    const DayTurn turn = turnDay(latest.get(), parseDayAnchor(anchor.get()), Clock::bootNow(), localNow);
    latest.setIfChanged(turn.granted);
    believed.setIfChanged(turn.believed);
    anchor.setIfChanged(formatDayAnchor(turn.anchor));
    return turn.isNew;
}
