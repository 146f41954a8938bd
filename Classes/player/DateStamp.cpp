#include "player/DateStamp.h"

#include <array>

#include "core/Clock.h"
#include "core/Text.h"
#include "player/GameData.h"

namespace {

using Date = std::array<int, 3>;

constexpr std::size_t kMaxStampLength = 1023;

Date localDate() {
    const std::tm now = Clock::localNow();
    return {now.tm_year + 1900, now.tm_mon + 1, now.tm_mday};
}

}  // namespace

std::string DateStamp::today() {
    const auto [year, month, day] = localDate();
    return fmt::format("{}_{}_{}", year, month, day);
}

bool DateStamp::isStale(std::string_view stamp) {
    if (stamp.size() > kMaxStampLength) return true;
    std::vector<std::string> pieces = GameData::split(stamp, "_");
    pieces.resize(3);
    return Date{Text::toInt(pieces[0]), Text::toInt(pieces[1]), Text::toInt(pieces[2])} < localDate();
}
