// The only source of dates and times, so that a scripted run can set and step them.
#pragma once

#include <cstdint>
#include <ctime>

namespace Clock {

/// Since the epoch.
std::int64_t nowSeconds();
std::int64_t nowMillis();

/// Seconds from an arbitrary start; unaffected by changes of the date.
double monotonic();

std::tm toLocal(std::int64_t seconds);
std::tm localNow();

/// Leaves the system clock: from now on time moves only by advance() and further calls of this.
void setManual(std::int64_t secondsSinceEpoch);
void advance(double seconds);

}  // namespace Clock
