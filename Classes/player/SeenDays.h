// What today is, for every once-a-day feature: the clock's local date, in the time zone and daylight saving in force
// at each look. Days count from 1 January 1970. Each feature keeps the last day that it granted, and a new day is a
// date after it. Real time (Clock::bootNow, which counts the time that the device sleeps) only limits what a clock
// that jumps can give:
//  - The first look after the device starts trusts the clock and keeps it as the start's reference: that clock,
//    moved on by real time, is the clock unstepped. A change of zone or of daylight saving moves no clock, so both go
//    on together and the day turns at each local midnight wherever the player is.
//  - A new day also needs the unstepped clock's local date to have passed the one of the last grant, or 20 hours of
//    real time since that grant. So a clock set forward brings no day early, at most one day comes in 20 hours, and a
//    date set back and forward again, or a flight west to a date already had, gives no day twice; while a clock set
//    right after the start brings the real day, and the next at midnight.
//  - A grant that came by the 20 hours alone stood for the day after its own, which the unstepped date must pass.
//  - A clock set back after a grant that trusted it, as when a clock fast at the start is corrected, becomes the
//    reference: that grant then stood for its day on the clock set right, or for the day after the one granted
//    before it, whichever is later. So does a clock first set forward in a start that followed an earlier one, whose
//    grant lies long past: a start that had only found its day had then gives the day that the clock now shows.
//  - A date before the day granted becomes the day granted, without granting it, so that a day once seen far ahead
//    holds nothing back for long.
//  - Across a restart of the device no real time is known, and its first look trusts the clock: a later date is new
//    at once, an earlier one becomes the day granted.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "player/Saved.h"

/// No day seen yet: every day comes after it.
inline constexpr int kNoDaySeen = 0;
/// What the stored day may hold.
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
};
/// The device's clock, now.
DayLook lookAtClock();

/// What a feature keeps beside its last day granted: the reference of this start of the device, and its last mark,
/// the grant or the look that found its day had.
struct DayRecord {
    Clock::BootTime at;
    std::int64_t clock = 0;
    /// The start clock's whole seconds at the last mark of this start, and the day that it stood for on the
    /// unstepped clock.
    std::optional<std::int64_t> markedAt;
    int unsteppedDay = kNoDaySeen;
    /// For a grant, the day granted before it; for a mark that granted nothing, the last day had.
    int before = kNoDaySeen;
    /// The mark trusted the clock, as the first look of a start does; it granted nothing; and this start followed
    /// one that the record knew, so that its next step forward may set the clock right.
    bool trusted = false;
    bool hadOnly = false;
    bool afterStart = false;
};
/// As the save keeps it: "BOOT SECONDS CLOCK MARKED DAY BEFORE FLAGS". Damaged or overlong text is no record.
std::string formatDayRecord(const DayRecord& record);
std::optional<DayRecord> parseDayRecord(std::string_view text);

struct DayTurn {
    bool isNew = false;
    /// The day granted from now on, and the record to keep with it.
    int granted = kNoDaySeen;
    DayRecord record;
};
/// The rule itself: `granted` is the last day granted, `record` the one kept with it.
DayTurn turnDay(int granted, const std::optional<DayRecord>& record, const DayLook& look);

/// Whether `look` begins a new day. `granted` keeps the day granted and `record` what goes with it.
bool passDay(Saved<int>& granted, Saved<std::string>& record, const DayLook& look);
