#include "player/DateStamp.h"

#include <array>
#include <chrono>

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

int DateStamp::dayNumber() {
    const auto [year, month, day] = localDate();
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

bool DateStamp::isStale(std::string_view stamp) {
    if (stamp.size() > kMaxStampLength) return true;
    std::vector<std::string> pieces = GameData::split(stamp, "_");
    pieces.resize(3);
    return Date{Text::toInt(pieces[0]), Text::toInt(pieces[1]), Text::toInt(pieces[2])} < localDate();
}
