// Standard Base64, as used for stored totals, cloud saves and charts.
#pragma once

#include <string>
#include <string_view>

std::string encodeSavedValue(std::string_view bytes);

/// Stops at the first "=" or other character outside the alphabet; the fill may be missing.
std::string decodeSavedValue(std::string_view text);
