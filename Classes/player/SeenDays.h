// The days that a once-a-day feature has granted, so that no setting of the clock repeats a day, holds the next one
// back for long, or brings one early. Days count from 1 January 1970 in the device's time zone.
//  - The date alone cannot tell a clock set back from one that was ahead and is now right, so the day is told by real
//    time: an anchor ties the local time believed to a moment of the device's start clock (Clock::bootNow), and from
//    then on the local time believed is the anchor's plus the real time since. A new day is a day believed after the
//    last one granted, that is one for every midnight that real time crosses, whatever the clock shows meanwhile.
//  - Across a restart of the device no real time is known: the clock is trusted as today, and anchors again. A day
//    granted after it is new; one before it becomes the day granted, granting nothing, so that a day once seen far
//    ahead, or a save that holds one, holds the next new day back until the next midnight at most.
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
/// Nothing believed yet, as a save from before the belief was kept holds.
inline constexpr int kNoDayBelieved = -1;
/// What the stored pair may hold.
inline constexpr SavedRange kDaysSeen{kNoDaySeen, std::numeric_limits<int>::max()};
inline constexpr SavedRange kDaysBelieved{kNoDayBelieved, std::numeric_limits<int>::max()};

/// The day of a local time in seconds since 1970; 0 for any time before.
int dayOf(std::int64_t local);

/// The local time, in seconds since 1970, believed at a moment of real time.
struct DayAnchor {
    Clock::BootTime at;
    std::int64_t local = 0;
};
/// As the save keeps it: "BOOT SECONDS LOCAL". Damaged or overlong text is no anchor.
std::string formatDayAnchor(const DayAnchor& anchor);
std::optional<DayAnchor> parseDayAnchor(std::string_view text);

struct DayTurn {
    bool isNew = false;
    /// The day granted from now on, the day believed today, and the anchor to keep.
    int granted = kNoDaySeen;
    int believed = kNoDaySeen;
    DayAnchor anchor;
};
/// The rule itself: `granted` is the last day granted, `anchor` the one kept with it, `now` and `localNow` this look.
DayTurn turnDay(int granted, const std::optional<DayAnchor>& anchor, const Clock::BootTime& now, std::int64_t localNow);

/// Whether the local time `localNow` begins a new day. `latest` keeps the day granted, `believed` the day that real
/// time has reached, and `anchor` what ties it to real time.
bool passDay(Saved<int>& latest, Saved<int>& believed, Saved<std::string>& anchor, std::int64_t localNow);
