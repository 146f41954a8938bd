#include "player/PlayerTime.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "player/BootText.h"

namespace {

/// A clock that keeps time drifts, and network time corrects it by a little: that is no step.
constexpr std::int64_t kStepTolerance = 300;

}  // namespace

std::string formatPlayerTime(const PlayerTime& taken) {
    return formatBootTime(taken.at, std::array{taken.time, taken.device, taken.behind});
}

std::optional<PlayerTime> parsePlayerTime(std::string_view text) {
    std::array<std::int64_t, 3> numbers{};
    if (const std::optional<Clock::BootTime> at = parseBootTime(text, numbers)) {
        return PlayerTime{numbers[0], *at, numbers[1], numbers[2]};
    }
    std::array<std::int64_t, 2> earlier{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, earlier);
    if (!at) return std::nullopt;
    return PlayerTime{earlier[0], *at, earlier[1]};
}

PlayerTime advancePlayerTime(const PlayerTime& taken, const Clock::BootTime& now, std::int64_t device) {
    PlayerTime next{taken.time, now, device};
    if (const std::optional<double> elapsed = Clock::realElapsed(taken.at, now)) {
        // Whole seconds only, and the moment moves by as much, so that no fraction is lost from look to look.
        const double whole = std::floor(*elapsed);
        next.time += static_cast<std::int64_t>(whole);
        next.at = {taken.at.boot, taken.at.seconds + whole};
        const std::int64_t stepForward = device - (taken.device + static_cast<std::int64_t>(whole));
        if (taken.behind > 0 && stepForward > kStepTolerance) {
            // Set right: the time away is what the clock shows now, less the real time since, less the time taken.
            next.time += std::max<std::int64_t>(stepForward - taken.behind, 0);
        } else {
            next.behind = taken.behind;
        }
    } else {
        next.time += std::max<std::int64_t>(device - taken.device, 0);
        if (taken.device - device > kStepTolerance) next.behind = taken.device - device;
    }
    return next;
}
