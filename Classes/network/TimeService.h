// The public time service.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "io/Http.h"

namespace TimeService {

void ask(Http::Handler handler);

/// The seconds since the epoch that a reply tells; nothing when it is malformed or tells no plausible time.
std::optional<std::int64_t> readSeconds(std::string_view reply);

}  // namespace TimeService
