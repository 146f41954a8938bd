// The days that a once-a-day feature has seen, so that a clock set back and forth neither repeats a day nor holds the
// next one back for long. Days count from 1 January 1970 in the device's time zone.
//  - A day after every day seen is a new day.
//  - The day believed is the one that real time has reached. A clock that shows an earlier day changes nothing; one
//    that shows a day more than one before it brings the belief back to the day after the clock's. So a day seen far
//    ahead, which real time would take years to reach, holds the next new day back by one day at most.
//  - A day between the one believed and the latest one seen is a new day: real time has moved on. The latest one
//    itself is not: it has had its turn, however often the clock goes back to it.
#pragma once

#include "player/Saved.h"

/// Nothing believed yet, as a save from before the belief was kept holds: whatever day the clock shows.
inline constexpr int kNoDayBelieved = -1;

/// Whether `today` begins a new day. Stores what it learns in `latest` and `believed`.
bool passDay(Saved<int>& latest, Saved<int>& believed, int today);
