// Hands web and mail addresses, and no others, to the player's own programs. A toast says why when nothing opens.
#pragma once

#include <string>

#include "core/Callback.h"

namespace Links {

void open(const std::string& url);
void writeMail(const std::string& recipient, const std::string& subject);

/// Replaces the system's way of opening an address, which a run without a window never uses. True means opened.
void setOpener(Callback<bool(const std::string& url)> opener);

}  // namespace Links
