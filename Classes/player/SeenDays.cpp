#include "player/SeenDays.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "player/BootText.h"

int dayOf(std::int64_t local) {
    constexpr std::int64_t kSecondsPerDay = 86400;
    const std::int64_t day = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(day, 0, std::numeric_limits<int>::max()));
}

std::string formatDayAnchor(const DayAnchor& anchor) {
    return formatBootTime(anchor.at, std::array{anchor.local});
}

std::optional<DayAnchor> parseDayAnchor(std::string_view text) {
    std::array<std::int64_t, 1> local{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, local);
    if (!at) return std::nullopt;
    return DayAnchor{*at, local[0]};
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
