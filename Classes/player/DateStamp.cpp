#include "player/DateStamp.h"

#include <array>
#include <ctime>

#include "core/Text.h"
#include "player/GameData.h"
#include "player/SeenDays.h"

namespace {

using Date = std::array<int, 3>;

constexpr std::size_t kMaxStampLength = 1023;

/// Of a day since 1970.
Date dateOf(int day) {
    const std::time_t midnight = static_cast<std::time_t>(day) * 86400;
    std::tm date{};
    gmtime_r(&midnight, &date);
    return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday};
}

std::string stampOf(int day) {
    const auto [year, month, date] = dateOf(day);
    return fmt::format("{}_{}_{}", year, month, date);
}

/// Today as SeenDays.h tells it.
Date localDate() {
    return dateOf(lookAtClock().day());
}

}  // namespace

std::string DateStamp::today() {
    return stampOf(lookAtClock().day());
}

bool DateStamp::isStale(std::string_view stamp) {
    if (stamp.size() > kMaxStampLength) return true;
    std::vector<std::string> pieces = GameData::split(stamp, "_");
    pieces.resize(3);
    return Date{Text::toInt(pieces[0]), Text::toInt(pieces[1]), Text::toInt(pieces[2])} < localDate();
}

bool DateStamp::passDay(Saved<std::string>& stamp, Saved<std::string>& days, int latest) {
    const DayLook look = lookAtClock();
    // A save from before the days were kept has only the stamp. Today or a later stamp has had today's turn: one far
    // ahead, as a clock once set forward left it, holds back no other date.
    if (latest == kNoDaySeen && !isStale(stamp.get())) latest = look.day();
    if (!::passDay(days, latest, look).isNew) return false;
    stamp.set(stampOf(look.day()));
    return true;
}
