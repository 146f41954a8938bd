// What today is, for every once-a-day feature: the sign-in, the daily word, and the slot machine's opening with the
// shop and its coin spins. The rule:
//  1. A day is the clock's local date, in the zone and daylight saving in force at the look (or the time service's
//     time, when one answers). A clock before 2023 is no look: it grants nothing and is no step of the clock.
//  2. Each date is granted at most once. What is kept of the dates granted always holds the dates nearest today,
//     however many runs there are. (No bound by the save's first date: a new save made on a clock a year ahead by
//     mistake must not wait a year once the clock is set right.)
//  3. Within one start of the device, real time (the start clock, which counts sleep) watches the clock, one watch for
//     all features. A step of the clock against real time of more than an hour is a jump, but for the first such step
//     within the start's first ten minutes (a clock set right at boot): after a jump a feature's next new date comes
//     no sooner than 20 hours of real time after the last one that it granted (or after the start's first look, if it
//     granted none), and from then on the clock is believed as it stands. That first step and every smaller one
//     (drift, network time) are corrections and cost nothing.
//  4. Across a restart of the device real time is unknown: the start's first look is believed as it stands.
//  5. The free-coin videos refill one an hour, five at most, and a clock set back never leaves more than an hour to
//     wait. Within one start the refills follow real time, not the clock (player/PlayerTime.h).
//  6. A damaged record grants nothing twice and locks nothing out: it holds at least the dates that the save's other
//     records show granted.
// What it allows:
//  - each restart of the device can bring one date, early or missed, never one twice;
//  - a clock jumped within a start gives at most one new date in 20 hours;
//  - a clock moved in steps of under an hour is believed, as drift and network time are;
//  - a clock corrected by hand by more than an hour in the middle of a start may turn its next day late, once.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "player/Saved.h"

/// 1 January 2023: no build of the game is older, so a clock that shows an earlier time is wrong.
inline constexpr std::int64_t kBelievableFrom = 1672531200;

/// No day: every day comes after it. Days count from 1 January 1970.
inline constexpr int kNoDaySeen = 0;
/// What a stored day may hold.
inline constexpr SavedRange kDaysSeen{kNoDaySeen, std::numeric_limits<int>::max()};

/// The day of a local time in seconds since 1970; 0 for any time before.
int dayOf(std::int64_t local);
/// Of a day since 1970; 0 is 1 January.
int dayOfYear(int day);

/// One look at today: a moment of real time, the clock's time (seconds since 1970, UTC) and the zone's offset from UTC
/// then, in seconds.
struct DayLook {
    Clock::BootTime at;
    std::int64_t clock = 0;
    std::int64_t offset = 0;
    int day() const { return dayOf(clock + offset); }
    bool believable() const { return clock >= kBelievableFrom; }
};
/// The device's clock, now.
DayLook lookAtClock();

/// The watch of point 3: the last look at the clock, the start's first, whether a step of more than an hour has been
/// seen, and the start clock at the last jump.
struct ClockWatch {
    Clock::BootTime at;
    std::int64_t clock = 0;
    double firstAt = 0;
    bool stepped = false;
    std::optional<double> jumpAt;
};
/// "BOOT SECONDS CLOCK FIRSTAT STEPPED JUMPAT", JUMPAT -1 for none. Damaged or overlong text is no watch.
std::string formatClockWatch(const ClockWatch& watch);
std::optional<ClockWatch> parseClockWatch(std::string_view text);
/// The watch after a look at the device's clock; `watch` is none, or of another start, at a start's first look.
ClockWatch watchClock(const std::optional<ClockWatch>& watch, const DayLook& look);

/// What a feature keeps: runs of dates granted, first and last, in order and apart, and the moment of its last grant.
struct DaysGranted {
    std::vector<std::pair<int, int>> runs;
    Clock::BootTime grantedAt;

    bool has(int day) const;
    /// Keeps the runs nearest `today`.
    void add(std::pair<int, int> run, int today);
};
/// "BOOT SECONDS FIRST-LAST ...", BOOT "-" before any grant; an earlier version's text has seven numbers more before
/// the runs. Damaged or overlong text is no record.
std::string formatDaysGranted(const DaysGranted& days);
std::optional<DaysGranted> parseDaysGranted(std::string_view text);

/// Points 1 to 3: whether `look` grants its date to the feature that keeps `days`, with `watch` as that look left it.
bool grantDay(DaysGranted& days, const ClockWatch& watch, const DayLook& look);

struct DayPass {
    bool isNew = false;
    /// The feature had granted no date before.
    bool isFirst = false;
};
/// Whether `look`, which moves the watch, begins a new day for a feature that keeps its dates in `days`. `granted` is a
/// date that the feature's older keys show granted, kNoDaySeen for none: with the save's other records it stands in
/// for an empty or damaged `days`.
DayPass passDay(Saved<std::string>& days, int granted, const DayLook& look);
