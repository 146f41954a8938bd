#include "player/SeenDays.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "player/BootText.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// A clock that keeps time drifts against real time, and network time corrects it by a little: that is no step.
constexpr double kStepTolerance = 300;
/// At most one new day in this much real time, whatever the clock does.
constexpr double kGrantEvery = 20 * 3600;

constexpr std::int64_t kGranted = 1, kTrusted = 2;

std::int64_t wholeSeconds(const Clock::BootTime& at) {
    return static_cast<std::int64_t>(std::floor(at.seconds));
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
    const std::int64_t flags = (record.grantedAt ? kGranted : 0) | (record.trusted ? kTrusted : 0);
    return formatBootTime(record.at, std::array<std::int64_t, 5>{record.clock, record.grantedAt.value_or(0),
                                                                 record.unsteppedDay, record.before, flags});
}

std::optional<DayRecord> parseDayRecord(std::string_view text) {
    std::array<std::int64_t, 5> numbers{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, numbers);
    const auto [clock, grantedAt, day, before, flags] = numbers;
    constexpr std::int64_t kMaxDay = std::numeric_limits<int>::max();
    if (!at || flags > (kGranted | kTrusted) || day > kMaxDay || before > kMaxDay) return std::nullopt;
    return DayRecord{*at, clock, (flags & kGranted) != 0 ? std::optional(grantedAt) : std::nullopt,
                     static_cast<int>(day), static_cast<int>(before), (flags & kTrusted) != 0};
}

DayTurn turnDay(int granted, const std::optional<DayRecord>& record, const DayLook& look) {
    const int today = look.day();
    const std::int64_t now = wholeSeconds(look.at);
    const std::optional<double> sinceStart = record ? Clock::realElapsed(record->at, look.at) : std::nullopt;
    // The first look since the device started, or a device that tells no starts apart, trusts the clock.
    DayRecord kept = sinceStart ? *record : DayRecord{look.at, look.clock};
    const auto unsteppedClock = [&] {
        return kept.clock + std::llround(Clock::realElapsed(kept.at, look.at).value_or(0));
    };
    if (sinceStart && static_cast<double>(look.clock - unsteppedClock()) < -kStepTolerance &&
        (!kept.grantedAt || kept.trusted)) {
        // Set back after trusting the clock: nothing granted yet in this start stood for the day granted, at the
        // start's first look. The clock set back is the reference from now on.
        if (!kept.grantedAt) kept = {kept.at, kept.clock, wholeSeconds(kept.at), {}, granted - 1, true};
        const int onThisClock = dayOf(look.clock - (now - *kept.grantedAt) + look.offset);
        kept = {look.at, look.clock, kept.grantedAt, std::max(onThisClock, kept.before + 1), kept.before, true};
    }
    const std::int64_t unstepped = unsteppedClock();
    const bool stepped = std::abs(static_cast<double>(look.clock - unstepped)) > kStepTolerance;
    const int unsteppedDay = dayOf((stepped ? unstepped : look.clock) + look.offset);
    if (today < granted) {
        // A day before the one granted becomes it. Until this start grants, that day counts as granted now, so that
        // the date set forward again brings nothing.
        if (!kept.grantedAt) kept = {kept.at, kept.clock, now, unsteppedDay, today - 1, true};
        return {false, today, kept};
    }
    if (today == granted) return {false, granted, kept};
    const auto grant = [&](int day, bool trusted) {
        return DayTurn{true, today, {kept.at, kept.clock, now, day, granted, trusted}};
    };
    // A grant from before this start lies long past: until this start grants, the clock is trusted.
    if (!kept.grantedAt) return grant(unsteppedDay, true);
    if (unsteppedDay > kept.unsteppedDay) return grant(unsteppedDay, false);
    if (look.at.seconds - static_cast<double>(*kept.grantedAt) >= kGrantEvery) {
        return grant(kept.unsteppedDay + 1, false);
    }
    return {false, granted, kept};
}

bool passDay(Saved<int>& granted, Saved<std::string>& record, const DayLook& look) {
    const DayTurn turn = turnDay(granted.get(), parseDayRecord(record.get()), look);
    granted.setIfChanged(turn.granted);
    record.setIfChanged(formatDayRecord(turn.record));
    return turn.isNew;
}
