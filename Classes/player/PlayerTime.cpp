#include "player/PlayerTime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "player/BootText.h"
#include "player/SeenDays.h"

namespace {

/// A clock that keeps time drifts, and network time corrects it by a little: that is no step.
constexpr std::int64_t kStepTolerance = 300;

}  // namespace

std::string formatPlayerTime(const PlayerTime& taken) {
    return formatBootTime(taken.at,
                          std::array<std::int64_t, 4>{taken.time, taken.device, taken.behind, taken.cameUpBehind});
}

std::optional<PlayerTime> parsePlayerTime(std::string_view text) {
    std::array<std::int64_t, 4> numbers{};
    if (const std::optional<Clock::BootTime> at = parseBootTime(text, numbers)) {
        if (numbers[3] > 1) return std::nullopt;
        return PlayerTime{numbers[0], *at, numbers[1], numbers[2], numbers[3] == 1};
    }
    // An earlier version kept how far this start's clock came up behind, until it was set right.
    std::array<std::int64_t, 3> earlier{};
    if (const std::optional<Clock::BootTime> at = parseBootTime(text, earlier)) {
        return PlayerTime{earlier[0], *at, earlier[1], earlier[2], earlier[2] > 0};
    }
    std::array<std::int64_t, 2> earliest{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, earliest);
    if (!at) return std::nullopt;
    return PlayerTime{earliest[0], *at, earliest[1]};
}

PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device) {
    PlayerTime next = taken;
    next.at = now;
    next.device = device;
    const std::optional<double> elapsed = Clock::realElapsed(taken.at, now);
    // Whole seconds only, and the moment moves by as much, so that no fraction is lost from look to look.
    const std::int64_t whole = elapsed ? static_cast<std::int64_t>(std::floor(*elapsed)) : 0;
    if (elapsed) {
        next.time += whole;
        next.at = {taken.at.boot, taken.at.seconds + static_cast<double>(whole)};
    }
    const std::int64_t expected = taken.device + whole;
    if (device < kBelievableFrom) {
        next.device = expected;
        if (!elapsed) next.cameUpBehind = true;
        return next;
    }
    const std::int64_t step = device - expected;
    if (elapsed) {
        if (step > kStepTolerance) {
            // Set right: the time away is what the clock shows now, less the real time since, less the time taken.
            if (taken.cameUpBehind) next.time += std::max<std::int64_t>(step - taken.behind, 0);
            next.behind = std::max<std::int64_t>(taken.behind - step, 0);
            next.cameUpBehind = false;
        } else if (step < -kStepTolerance) {
            next.behind = taken.behind - step;
        }
        return next;
    }
    next.time += std::max<std::int64_t>(step - taken.behind, 0);
    next.behind = std::max<std::int64_t>(taken.behind - step, 0);
    next.cameUpBehind = next.behind > kStepTolerance;
    return next;
}
