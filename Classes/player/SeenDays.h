// What today is, for every once-a-day feature: the clock's local date, in the time zone and daylight saving in force
// at each look. Days count from 1 January 1970. Each feature keeps the dates that it granted, and a look grants its
// date when all of these hold:
//  1. The clock is believable: one before 2023, as on a new device or after a flat battery, is no look at all.
//  2. The date was never granted. So a date toggled back and forth, or lived again after a flight west, gives nothing
//     twice, and a clock once far ahead holds back no date but the ones that it showed.
//  3. Real time vouches for it. Real time is the device's start clock, which counts the time that the device sleeps;
//     the first look of each start is its reference, and a look is on the reference when its clock is that clock
//     moved on by real time, give or take five minutes. Within 20 hours of real time after the start's last grant,
//     or its first look, only a look on the reference grants, and only after one that was on it too. So an honest
//     clock turns the day at each local midnight wherever the player is, for the zone only names the date, while a
//     clock stepped against real time gives at most one new day in 20 hours.
//  4. The first look of a start has no real time to go by: it grants no date before the first that the save had, nor
//     one more than four weeks before the last look's. So across a restart of the device a clock set forward only
//     brings days early, and one set back may bring a date missed, not far back.
// The start's first step of at most a day and a half sets its clock right (network time, a hardware clock in local
// time, a board that lost its clock): the clock after it is the reference, and the start's last grant stands for its
// date on that clock, where that date was not granted. A step back before the start granted anything brings nothing.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Clock.h"
#include "player/Saved.h"

/// 1 January 2023: no build of the game is older, so a clock that shows an earlier time is wrong.
inline constexpr std::int64_t kBelievableFrom = 1672531200;

/// No day: every day comes after it.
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
    /// Whether the clock is one to believe at all.
    bool believable() const;
};
/// The device's clock, now.
DayLook lookAtClock();

/// What a feature keeps: the dates that it granted, the last look's, and what this start of the device has seen.
struct DaysGranted {
    /// Runs of dates granted, first and last, in order and apart.
    std::vector<std::pair<int, int>> runs;
    int lastLook = kNoDaySeen;
    /// The reference of this start: a moment of real time and the clock then. No reference without a start's id.
    Clock::BootTime at;
    std::int64_t clock = 0;
    bool setRight = false;
    /// The start's last grant, or its first look until one: its moment on the start clock, its date, and whether it
    /// was on the reference.
    std::optional<double> markAt;
    int markDay = kNoDaySeen;
    bool markOnReference = false;
    bool markIsGrant = false;

    bool has(int day) const;
    void add(int day);
    void remove(int day);
};
/// As the save keeps it: "BOOT SECONDS CLOCK SETRIGHT MARKAT MARKDAY ONREFERENCE GRANTED LASTLOOK FIRST-LAST ...", BOOT
/// "-" for none and MARKAT -1 for no mark. Damaged or overlong text is no record.
std::string formatDaysGranted(const DaysGranted& days);
std::optional<DaysGranted> parseDaysGranted(std::string_view text);

/// What an earlier version kept: the last day granted and its record, "BOOT SECONDS CLOCK MARKED DAY BEFORE FLAGS".
/// That day is granted, and the record's reference and grant carry over.
DaysGranted daysFromEarlier(int granted, std::string_view record);

struct DayTurn {
    bool isNew = false;
    DaysGranted days;
    /// The first date that the save had, which a turn may bring earlier.
    int firstDay = kNoDaySeen;
};
/// The rule itself: `firstDay` is the first date that the save had, kNoDaySeen for none.
DayTurn turnDay(DaysGranted days, int firstDay, const DayLook& look);

struct DayPass {
    /// `look` begins a new day; the feature had granted none before.
    bool isNew = false;
    bool isFirst = false;
};
/// Whether `look` begins a new day for a feature that keeps its dates in `days`. An empty `days` takes what `granted`
/// and `record` kept before. The first date that the save had is one for all features.
DayPass passDay(Saved<std::string>& days, int granted, std::string_view record, const DayLook& look);
