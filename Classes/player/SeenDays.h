// What today is, for every once-a-day feature: the clock's local date, in the time zone and daylight saving in force
// at each look. Days count from 1 January 1970. Each feature keeps the last day that it granted, and a new day is a
// date after it, with two limits for a clock that jumps against real time (Clock::bootNow, which counts the time that
// the device sleeps):
//  - A change of zone or of daylight saving moves no clock: its UTC time goes on, so the day turns at each local
//    midnight wherever the player is. A date before the day granted, as after a flight west, gives that day again
//    only once the date has passed it.
//  - A clock stepped forward gives its new date only once real time would have reached it on the clock as it was, or
//    20 hours after the last grant: so a clock set ahead brings no day early, and one set right after running slow
//    brings the next day at midnight or soon after.
//  - A clock stepped back to a date before the day granted makes that date the day granted, without granting it, so
//    that a day once seen far ahead holds nothing back for long. When the last grant came early, as to a clock set
//    forward and back, it stood for the day after its own: the next new day waits until real time has brought the
//    day after that, and after a restart the day taken back is had until real time has passed it.
//  - Across a restart of the device no real time is known, and the clock is trusted: a later date is new at once, an
//    earlier one becomes the day granted.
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

/// What a feature keeps beside its last day granted: the clock at a moment of real time, against which a step of the
/// clock shows, and the last grant of this start of the device.
struct DayRecord {
    Clock::BootTime at;
    std::int64_t clock = 0;
    /// The start clock's seconds at the last grant, when this start made one.
    std::optional<std::int64_t> grantedAt;
    /// The grant came by the 20 hours alone, before real time had brought its day on the clock as it was.
    bool early = false;
    /// The start clock's seconds before which no new day comes.
    std::optional<std::int64_t> heldUntil;
};
/// As the save keeps it: "BOOT SECONDS CLOCK GRANTED HELD FLAGS". Damaged or overlong text is no record.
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
