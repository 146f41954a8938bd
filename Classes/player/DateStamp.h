// The local date as text, such as "2024_3_7", for whatever happens once a day.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "player/Saved.h"

namespace DateStamp {

std::string today();

/// True for an earlier day and for no stamp. A later day is not stale: setting the clock back earns nothing.
bool isStale(std::string_view stamp);

/// Whether today begins a new day for a feature that stamps its days: SeenDays.h decides, with `days` keeping the dates
/// granted (and `latest` the last that an earlier version kept), and a new day writes today into `stamp`, which any
/// other day leaves alone.
bool passDay(Saved<std::string>& stamp, Saved<std::string>& days, int latest);

}  // namespace DateStamp
