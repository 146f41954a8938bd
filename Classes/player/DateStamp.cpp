#include "player/DateStamp.h"

#include <array>
#include <chrono>

#include "core/Clock.h"
#include "core/Text.h"
#include "player/GameData.h"
#include "player/SeenDays.h"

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

std::int64_t DateStamp::localSeconds() {
    const std::tm now = Clock::localNow();
    constexpr std::int64_t kSecondsPerDay = 86400;
    return dayNumber() * kSecondsPerDay + now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec;
}

bool DateStamp::isStale(std::string_view stamp) {
    if (stamp.size() > kMaxStampLength) return true;
    std::vector<std::string> pieces = GameData::split(stamp, "_");
    pieces.resize(3);
    return Date{Text::toInt(pieces[0]), Text::toInt(pieces[1]), Text::toInt(pieces[2])} < localDate();
}

bool DateStamp::passDay(Saved<std::string>& stamp, Saved<int>& latest, Saved<int>& believed,
                        Saved<std::string>& anchor) {
    const int day = dayNumber();
    // A save from before the days were kept has only the stamp. Today or a later stamp has had today's turn: one far
    // ahead, as a clock once set forward left it, then holds the next new day back by one day, not until its date.
    if (latest.get() == kNoDaySeen && !isStale(stamp.get())) latest.set(day);
    if (!::passDay(latest, believed, anchor, localSeconds())) return false;
    stamp.set(today());
    return true;
}
