#include "player/PlayerTime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "player/BootText.h"

std::string formatPlayerTime(const PlayerTime& taken) {
    return formatBootTime(taken.at, std::array{taken.time, taken.device});
}

std::optional<PlayerTime> parsePlayerTime(std::string_view text) {
    std::array<std::int64_t, 2> numbers{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, numbers);
    if (!at) return std::nullopt;
    return PlayerTime{numbers[0], *at, numbers[1]};
}

PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device) {
    PlayerTime next{taken.time, now, device};
    if (const std::optional<double> elapsed = Clock::realElapsed(taken.at, now)) {
        // Whole seconds only, and the moment moves by as much, so that no fraction is lost from look to look.
        const double whole = std::floor(*elapsed);
        next.time += static_cast<std::int64_t>(whole);
        next.at = {taken.at.boot, taken.at.seconds + whole};
    } else {
        next.time += std::max<std::int64_t>(device - taken.device, 0);
    }
    return next;
}
