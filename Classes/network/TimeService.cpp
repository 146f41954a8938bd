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
    constexpr std::size_t kDigitsOfSeconds = 10;
    const std::string millis = Json::parse(reply)["data"]["t"].asString();
    if (millis.empty() || millis.find_first_not_of("0123456789") != millis.npos) return std::nullopt;
    return Text::toInt64(millis.substr(0, kDigitsOfSeconds));
}
