// The local date as text, such as "2024_3_7", for whatever happens once a day.
#pragma once

#include <string>
#include <string_view>

namespace DateStamp {

std::string today();
/// Today as days since 1970.
int dayNumber();

/// True for an earlier day and for no stamp. A later day is not stale: setting the clock back earns nothing.
bool isStale(std::string_view stamp);

}  // namespace DateStamp
