// The only source of dates and times, so that a scripted run can set and step them.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace Clock {

/// Since the epoch.
std::int64_t nowSeconds();
std::int64_t nowMillis();

/// Seconds from an arbitrary start; unaffected by changes of the date.
double monotonic();

std::tm toLocal(std::int64_t seconds);
std::tm localNow();

/// A moment of real time that outlasts the game: seconds since the device started, counting the time that it sleeps,
/// and which start that was. Whatever the date says, two moments of one start are that many seconds apart; between
/// starts nothing is known.
struct BootTime {
    std::string boot;
    double seconds = 0;
};
BootTime bootNow();
/// The id of this start that the system keeps in `path`: empty where it keeps none, or something longer than an id.
std::string readBootId(const std::string& path);
/// Seconds from `earlier` to `later`, when one start of the device holds both and `later` is not before `earlier`.
std::optional<double> realElapsed(const BootTime& earlier, const BootTime& later);

/// Leaves the system clock: from now on time moves only by advance() and further calls of this.
void setManual(std::int64_t secondsSinceEpoch);
/// Time that passes: the date and the device's start clock move on together. A manual start clock goes on from
/// `bootSeconds` of the device's start number `start`, which carry it from one launch of a script to the next;
/// setManual() alone leaves it where it is.
void advance(double seconds);
void setManualBoot(double bootSeconds, int start = 0);
/// The manual device off for `seconds` and started again: the date moves on by as much, and its start clock begins
/// again at 0 under the next start number.
void rebootManual(double seconds);
int manualStart();

}  // namespace Clock
