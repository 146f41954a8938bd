/*
 * Carries a known time forward by the device's running time, so that changing the device's clock
 * does not move it while elapsed time can be measured. The time is saved as text together with the
 * moment it was taken.
 */
#include "player/PlayerTime.h"

#include <array>
#include <cmath>

#include "player/BootText.h"
#include "player/SeenDays.h"

std::string formatPlayerTime(const PlayerTime& taken) {
    return formatBootTime(taken.at, std::array<std::int64_t, 1>{taken.time});
}

std::optional<PlayerTime> parsePlayerTime(std::string_view text) {
    std::array<std::int64_t, 4> numbers{};
    // Tries the text with one number, then with up to four. Only the first is used as the time;
    // any others are read and dropped.
    for (std::size_t count = 1; count <= numbers.size(); ++count) {
        if (const std::optional<Clock::BootTime> at = parseBootTime(text, std::span(numbers).first(count))) {
            return PlayerTime{numbers[0], *at};
        }
    }
    return std::nullopt;
}

PlayerTime advancePlayerTime(const std::optional<PlayerTime>& taken, const Clock::BootTime& now, std::int64_t device) {
    if (const std::optional<double> elapsed = taken ? Clock::realElapsed(taken->at, now) : std::nullopt) {
        // Whole seconds only, and the moment moves by as much, so that no fraction is lost from look to look.
        const double whole = std::floor(*elapsed);
        // With time 1000 taken at second 50 and 2.7 seconds gone, the result is 1002 at second 52.
        // The 0.7 is counted at the next look.
        return {taken->time + static_cast<std::int64_t>(whole), {taken->at.boot, taken->at.seconds + whole}};
    }
    // Without a measurable elapsed time the device's clock is used if it is late enough to
    // believe. Failing that, the earlier time stands unchanged.
    if (device >= kBelievableFrom) return {device, now};
    return taken.value_or(PlayerTime{kBelievableFrom, {}});
}
