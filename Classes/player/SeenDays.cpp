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

constexpr std::int64_t kMarked = 1, kTrusted = 2, kHadOnly = 4, kAfterStart = 8;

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
    const std::int64_t flags = (record.markedAt ? kMarked : 0) | (record.trusted ? kTrusted : 0) |
                               (record.hadOnly ? kHadOnly : 0) | (record.afterStart ? kAfterStart : 0);
    return formatBootTime(record.at, std::array<std::int64_t, 5>{record.clock, record.markedAt.value_or(0),
                                                                 record.unsteppedDay, record.before, flags});
}

std::optional<DayRecord> parseDayRecord(std::string_view text) {
    std::array<std::int64_t, 5> numbers{};
    const std::optional<Clock::BootTime> at = parseBootTime(text, numbers);
    const auto [clock, markedAt, day, before, flags] = numbers;
    constexpr std::int64_t kMaxDay = std::numeric_limits<int>::max();
    if (!at || flags > (kMarked | kTrusted | kHadOnly | kAfterStart) || day > kMaxDay || before > kMaxDay) {
        return std::nullopt;
    }
    return DayRecord{*at,
                     clock,
                     (flags & kMarked) != 0 ? std::optional(markedAt) : std::nullopt,
                     static_cast<int>(day),
                     static_cast<int>(before),
                     (flags & kTrusted) != 0,
                     (flags & kHadOnly) != 0,
                     (flags & kAfterStart) != 0};
}

DayTurn turnDay(int granted, const std::optional<DayRecord>& record, const DayLook& look) {
    const int today = look.day();
    // A feature may count "nothing granted" below day 0; the record keeps days only.
    const int before = std::max(granted, kNoDaySeen);
    const std::int64_t now = wholeSeconds(look.at);
    const std::optional<double> sinceStart = record ? Clock::realElapsed(record->at, look.at) : std::nullopt;
    if (!sinceStart) {
        // The first look since the device started, or on a device that tells no starts apart: the clock is trusted,
        // and a day that it does not grant is had.
        const bool afterStart = record.has_value();
        if (today > granted) return {true, today, {look.at, look.clock, now, today, before, true, false, afterStart}};
        return {false, today, {look.at, look.clock, now, today, std::max(today, granted), true, true, afterStart}};
    }
    DayRecord kept = *record;
    const auto unsteppedClock = [&] {
        return kept.clock + std::llround(Clock::realElapsed(kept.at, look.at).value_or(0));
    };
    const double step = static_cast<double>(look.clock - unsteppedClock());
    if (kept.trusted && kept.markedAt && (step < -kStepTolerance || (step > kStepTolerance && kept.afterStart))) {
        // The clock trusted was wrong: the one set right is the reference from now on. A day had stays had; a grant
        // stood for its day on this clock, or for the day after the one granted before it.
        const int onThisClock = dayOf(look.clock - (now - *kept.markedAt) + look.offset);
        kept.unsteppedDay = kept.hadOnly ? kept.before : std::max(onThisClock, kept.before + 1);
        kept.at = look.at;
        kept.clock = look.clock;
        kept.afterStart = false;
    }
    const std::int64_t unstepped = unsteppedClock();
    const bool stepped = std::abs(static_cast<double>(look.clock - unstepped)) > kStepTolerance;
    const int unsteppedDay = dayOf((stepped ? unstepped : look.clock) + look.offset);
    // A day before the one granted becomes it, granting nothing.
    if (today <= granted) return {false, today, kept};
    const auto grant = [&](int day) { return DayTurn{true, today, {kept.at, kept.clock, now, day, before}}; };
    if (!kept.markedAt || unsteppedDay > kept.unsteppedDay) return grant(unsteppedDay);
    if (look.at.seconds - static_cast<double>(*kept.markedAt) >= kGrantEvery) return grant(kept.unsteppedDay + 1);
    return {false, granted, kept};
}

bool passDay(Saved<int>& granted, Saved<std::string>& record, const DayLook& look) {
    const DayTurn turn = turnDay(granted.get(), parseDayRecord(record.get()), look);
    granted.setIfChanged(turn.granted);
    record.setIfChanged(formatDayRecord(turn.record));
    return turn.isNew;
}
