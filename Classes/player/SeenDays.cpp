#include "player/SeenDays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "player/BootText.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// A clock that keeps time drifts, and a correction by network time may move it by a little: that is no step.
constexpr double kStepTolerance = 300;
/// At most one new day in this much real time, while the clock is stepped.
constexpr double kHeldSeconds = 20 * 3600;

constexpr std::int64_t kGranted = 1, kHeld = 2, kEarly = 4;

std::int64_t wholeSeconds(const Clock::BootTime& at) {
    return static_cast<std::int64_t>(std::floor(at.seconds));
}

/// The moment of real time at which the local time `local` of `look`'s moment, going on with real time, reaches the
/// start of `day`.
std::int64_t whenReaching(const DayLook& look, std::int64_t local, int day) {
    return wholeSeconds(look.at) + std::max<std::int64_t>(static_cast<std::int64_t>(day) * kSecondsPerDay - local, 0);
}

/// A new day. A step forward that the clock still shows stays in the record: the day after waits for real time
/// again, or for 20 hours.
DayTurn grant(int today, const DayLook& look, double stepForward = 0, bool early = false) {
    return {true, today, {look.at, look.clock - std::llround(stepForward), wholeSeconds(look.at), early, {}}};
}

}  // namespace

int dayOf(std::int64_t local) {
    const std::int64_t day = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(day, 0, std::numeric_limits<int>::max()));
}

int dayOfYear(int day) {
    const std::time_t local = static_cast<std::time_t>(day) * kSecondsPerDay;
    std::tm date{};
    return gmtime_r(&local, &date) ? date.tm_yday : 0;
}

DayLook lookAtClock() {
    const std::int64_t now = Clock::nowSeconds();
    return {Clock::bootNow(), now, Clock::toLocal(now).tm_gmtoff};
}

std::string formatDayRecord(const DayRecord& record) {
    const std::int64_t flags =
        (record.grantedAt ? kGranted : 0) | (record.heldUntil ? kHeld : 0) | (record.early ? kEarly : 0);
    return formatBootTime(record.at,
                          std::array{record.clock, record.grantedAt.value_or(0), record.heldUntil.value_or(0), flags});
}

std::optional<DayRecord> parseDayRecord(std::string_view text) {
    std::array<std::int64_t, 4> numbers{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, numbers);
    const auto [clock, grantedAt, heldUntil, flags] = numbers;
    // A grant comes before the moment that it set.
    if (!at || flags > (kGranted | kHeld | kEarly) || grantedAt > at->seconds) return std::nullopt;
    return DayRecord{*at, clock, (flags & kGranted) != 0 ? std::optional(grantedAt) : std::nullopt,
                     (flags & kEarly) != 0, (flags & kHeld) != 0 ? std::optional(heldUntil) : std::nullopt};
}

DayTurn turnDay(int granted, const std::optional<DayRecord>& record, const DayLook& look) {
    const int today = look.day();
    const std::optional<double> sinceRecord = record ? Clock::realElapsed(record->at, look.at) : std::nullopt;
    if (!sinceRecord) {
        // The first look since the device started, or a device that tells no starts apart: the clock is trusted. A
        // day before the one granted is granted by this look, so that a forward step later needs real time.
        if (today > granted) return grant(today, look);
        const std::optional<std::int64_t> now = today < granted ? std::optional(wholeSeconds(look.at)) : std::nullopt;
        return {false, std::min(today, granted), {look.at, look.clock, now, false, {}}};
    }
    const bool grantedHere = record->grantedAt.has_value();
    const double sinceGrant = look.at.seconds - static_cast<double>(record->grantedAt.value_or(0));
    // How far the clock has jumped against real time since the record: positive when set forward.
    const double step = static_cast<double>(look.clock - record->clock) - *sinceRecord;
    if (today > granted) {
        if (record->heldUntil && look.at.seconds < static_cast<double>(*record->heldUntil)) {
            return {false, granted, *record};
        }
        // A grant from before this start lies long past, and the clock is trusted until this start has made one.
        if (!grantedHere) return grant(today, look);
        const double stepForward = step > kStepTolerance ? step : 0;
        const int unstepped = dayOf(look.clock - std::llround(stepForward) + look.offset);
        if (unstepped > granted) return grant(today, look, stepForward);
        if (sinceGrant >= kHeldSeconds) return grant(today, look, stepForward, true);
        return {false, granted, *record};
    }
    if (today < granted && step < -kStepTolerance) {
        DayRecord lowered = *record;
        lowered.at = look.at;
        lowered.clock = look.clock;
        const std::int64_t local = look.clock + look.offset;
        if (grantedHere) {
            if (record->early) {
                // The day of the early grant by the clock as it is now, which stood for the day after it.
                const int grantDay = dayOf(local - std::llround(sinceGrant));
                lowered.heldUntil = std::max(record->heldUntil.value_or(0), whenReaching(look, local, grantDay + 2));
            }
        } else {
            // Nothing granted in this start yet, whose first look trusted the clock: the day taken back was had, and
            // the next comes when real time has passed it on that clock, or after tomorrow for a day far ahead.
            const std::int64_t trusted = local - std::llround(step);
            lowered.grantedAt = wholeSeconds(look.at);
            lowered.heldUntil = whenReaching(look, trusted, std::min(granted, dayOf(trusted) + 1) + 1);
        }
        return {false, today, lowered};
    }
    // The same day, or an earlier one by a change of zone: that day was had.
    return {false, granted, *record};
}

bool passDay(Saved<int>& granted, Saved<std::string>& record, const DayLook& look) {
    const DayTurn turn = turnDay(granted.get(), parseDayRecord(record.get()), look);
    granted.setIfChanged(turn.granted);
    record.setIfChanged(formatDayRecord(turn.record));
    return turn.isNew;
}
