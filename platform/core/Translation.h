// How the texts in asset files reach the game's string table.
#pragma once

#include <string>
#include <string_view>

#include "core/Callback.h"

namespace Translation {

void setLookup(Callback<std::string(const std::string& key)> lookup);

/// "@key" gives the key's text, or the key while there is no lookup. Any other text stays as it is.
std::string resolve(std::string_view text);

}  // namespace Translation
