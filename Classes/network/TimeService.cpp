#include "network/TimeService.h"

#include "core/Text.h"
#include "io/Addresses.h"
#include "io/Json.h"

void TimeService::ask(Http::Handler handler) {
    // The reply is one number.
    constexpr std::int64_t kMaxReplySize = 4 << 10;
    Http::send({.url = Addresses::get().timeRequest(), .tag = "WebTime", .maxResponseSize = kMaxReplySize},
               std::move(handler));
}

std::optional<std::int64_t> TimeService::readSeconds(std::string_view reply) {
    // Milliseconds have 13 digits from 2001 to 2286: a longer, shorter or zero-led run is no time that the service
    // tells, and its first ten digits would pass for one.
    constexpr std::size_t kDigitsOfMillis = 13, kDigitsOfSeconds = 10;
    const std::string millis = Json::parse(reply)["data"]["t"].asString();
    if (millis.size() != kDigitsOfMillis || millis.front() == '0') return std::nullopt;
    if (millis.find_first_not_of("0123456789") != millis.npos) return std::nullopt;
    return Text::toInt64(millis.substr(0, kDigitsOfSeconds));
}
