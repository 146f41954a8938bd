#include "player/SeenDays.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "player/BootText.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// A clock that keeps time drifts against real time, and network time corrects it by a little: that is no step.
constexpr double kStepTolerance = 300;
/// Two grants of one start closer than this must both be on the reference.
constexpr double kGrantEvery = 20 * 3600;
/// The most that setting a clock right moves it.
constexpr double kSetRightAtMost = 36 * 3600;
/// How far back of the last look a look that real time does not vouch for may bring a date.
constexpr int kBackAtMost = 28;
/// Runs of dates kept: a player with a gap every day for a season. Older ones are forgotten.
constexpr std::size_t kMostRuns = 100;
constexpr std::size_t kMaxTextLength = 2400;

/// Reads "NUMBER" up to the next space or the end, which it takes too.
template <class Number>
bool readWord(std::string_view& text, Number& value) {
    const std::size_t space = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, space);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    text.remove_prefix(std::min(space + 1, text.size()));
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

bool isDay(std::int64_t day) {
    return day >= kNoDaySeen && day <= std::numeric_limits<int>::max();
}

}  // namespace

int dayOf(std::int64_t local) {
    const std::int64_t day = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(day, 0, std::numeric_limits<int>::max()));
}

int dayOfYear(int day) {
    const std::time_t local = static_cast<std::time_t>(day) * kSecondsPerDay;
    std::tm date{};
    return gmtime_r(&local, &date) ? date.tm_yday : 0;
}

bool DayLook::believable() const {
    return clock >= kBelievableFrom;
}

DayLook lookAtClock() {
    const std::int64_t now = Clock::nowSeconds();
    return {Clock::bootNow(), now, Clock::toLocal(now).tm_gmtoff};
}

bool DaysGranted::has(int day) const {
    return std::ranges::any_of(runs, [day](const auto& run) { return run.first <= day && day <= run.second; });
}

void DaysGranted::add(int day) {
    if (has(day)) return;
    runs.emplace_back(day, day);
    std::ranges::sort(runs);
    // Join the runs that now touch.
    std::vector<std::pair<int, int>> joined;
    for (const auto& run : runs) {
        if (!joined.empty() && joined.back().second + 1 >= run.first) {
            joined.back().second = std::max(joined.back().second, run.second);
        } else {
            joined.push_back(run);
        }
    }
    if (joined.size() > kMostRuns) joined.erase(joined.begin(), joined.end() - kMostRuns);
    runs = std::move(joined);
}

void DaysGranted::remove(int day) {
    const auto run =
        std::ranges::find_if(runs, [day](const auto& run) { return run.first <= day && day <= run.second; });
    if (run == runs.end()) return;
    const auto [first, last] = *run;
    const auto next = runs.erase(run);
    std::vector<std::pair<int, int>> pieces;
    if (first < day) pieces.emplace_back(first, day - 1);
    if (day < last) pieces.emplace_back(day + 1, last);
    runs.insert(next, pieces.begin(), pieces.end());
}

std::string formatDaysGranted(const DaysGranted& days) {
    std::string text =
        fmt::format("{} {:.3f} {} {:d} {:.3f} {} {:d} {:d} {}", days.at.boot.empty() ? "-" : days.at.boot,
                    days.at.seconds, days.clock, days.setRight, days.markAt.value_or(-1), days.markDay,
                    days.markOnReference, days.markIsGrant, days.lastLook);
    for (const auto& [first, last] : days.runs) text += fmt::format(" {}-{}", first, last);
    return text;
}

std::optional<DaysGranted> parseDaysGranted(std::string_view text) {
    if (text.size() > kMaxTextLength) return std::nullopt;
    DaysGranted days;
    const std::size_t space = text.find(' ');
    if (space == 0 || space == std::string_view::npos) return std::nullopt;
    if (text.substr(0, space) != "-") days.at.boot = std::string(text.substr(0, space));
    text.remove_prefix(space + 1);
    int setRight = 0, onReference = 0, isGrant = 0;
    double markAt = 0;
    std::int64_t markDay = 0, lastLook = 0;
    if (!readWord(text, days.at.seconds) || !readWord(text, days.clock) || !readWord(text, setRight) ||
        !readWord(text, markAt) || !readWord(text, markDay) || !readWord(text, onReference) ||
        !readWord(text, isGrant) || !readWord(text, lastLook)) {
        return std::nullopt;
    }
    const auto isFlag = [](int flag) { return flag == 0 || flag == 1; };
    if (!(days.at.seconds >= 0) || !isFlag(setRight) || !isFlag(onReference) || !isFlag(isGrant) || !isDay(markDay) ||
        !isDay(lastLook) || !(markAt >= -1)) {
        return std::nullopt;
    }
    days.setRight = setRight == 1;
    days.markAt = markAt >= 0 ? std::optional(markAt) : std::nullopt;
    days.markDay = static_cast<int>(markDay);
    days.markOnReference = onReference == 1;
    days.markIsGrant = isGrant == 1;
    days.lastLook = static_cast<int>(lastLook);
    while (!text.empty()) {
        const std::size_t dash = text.find('-');
        if (dash == std::string_view::npos) return std::nullopt;
        std::string_view first = text.substr(0, dash);
        text.remove_prefix(dash + 1);
        std::int64_t from = 0, to = 0;
        if (!readWord(first, from) || !readWord(text, to) || !isDay(from) || !isDay(to) || from > to) {
            return std::nullopt;
        }
        if (!days.runs.empty() && days.runs.back().second >= from) return std::nullopt;
        if (days.runs.size() >= kMostRuns) return std::nullopt;
        days.runs.emplace_back(static_cast<int>(from), static_cast<int>(to));
    }
    return days;
}

DaysGranted daysFromEarlier(int granted, std::string_view record) {
    DaysGranted days;
    if (granted == kNoDaySeen) return days;
    days.add(granted);
    days.lastLook = granted;
    constexpr std::int64_t kMarked = 1, kHadOnly = 4;
    std::array<std::int64_t, 5> numbers{};
    if (const std::optional<Clock::BootTime> at = parseBootTime(record, numbers)) {
        const auto [clock, markedAt, day, before, flags] = numbers;
        days.at = *at;
        days.clock = clock;
        if ((flags & kMarked) != 0) {
            days.markAt = static_cast<double>(markedAt);
            days.markDay = granted;
            days.markOnReference = true;
            days.markIsGrant = (flags & kHadOnly) == 0;
        }
    }
    return days;
}

DayTurn turnDay(DaysGranted days, int firstDay, const DayLook& look) {
    if (!look.believable()) return {false, std::move(days), firstDay};
    if (firstDay == kNoDaySeen && !days.runs.empty()) firstDay = days.runs.front().first;
    const int today = look.day();
    const double now = look.at.seconds;
    const std::optional<double> elapsed = Clock::realElapsed(days.at, look.at);
    bool onReference = false, setBackBeforeAGrant = false;
    if (!elapsed) {
        // The first look of this start of the device: its reference, which nothing vouches for yet.
        days.at = look.at;
        days.clock = look.clock;
        days.setRight = false;
        days.markAt = now;
        days.markDay = today;
        days.markOnReference = onReference = true;
        days.markIsGrant = false;
    } else {
        const double step = static_cast<double>(look.clock - days.clock) - *elapsed;
        onReference = std::abs(step) <= kStepTolerance;
        if (!onReference && !days.setRight && std::abs(step) <= kSetRightAtMost) {
            // Set right: the start's last grant stands for its date on this clock, unless that date is had.
            if (days.markAt && days.markIsGrant) {
                const int corrected = dayOf(look.clock - std::llround(now - *days.markAt) + look.offset);
                const bool moves =
                    corrected != days.markDay && !days.has(corrected) && corrected >= days.lastLook - kBackAtMost;
                if (moves) {
                    days.remove(days.markDay);
                    days.add(corrected);
                    days.markDay = corrected;
                    firstDay = std::min(firstDay, corrected);
                }
                days.markOnReference = moves || corrected == days.markDay;
            }
            // A clock that was ahead shows a date before the one that the start found: that brings nothing early.
            setBackBeforeAGrant = step < 0 && !days.markIsGrant;
            days.at = look.at;
            days.clock = look.clock;
            days.setRight = true;
            onReference = true;
        }
    }
    const bool soon = days.markAt && now - *days.markAt < kGrantEvery;
    const bool withinBounds = days.lastLook == kNoDaySeen || today > days.lastLook ||
                              ((firstDay == kNoDaySeen || today >= firstDay) && today >= days.lastLook - kBackAtMost);
    bool isNew = false;
    if (days.has(today) || setBackBeforeAGrant) {
        isNew = false;
    } else if (!elapsed) {
        isNew = withinBounds;
    } else {
        // Real time vouches for a look 20 hours after the start's last grant or first look, and for one on the
        // reference soon after either that was on it too.
        isNew = !soon || (onReference && days.markOnReference);
    }
    days.lastLook = today;
    if (isNew) {
        days.add(today);
        days.markAt = now;
        days.markDay = today;
        days.markOnReference = onReference;
        days.markIsGrant = true;
        firstDay = firstDay == kNoDaySeen ? today : std::min(firstDay, today);
    }
    return {isNew, std::move(days), firstDay};
}

DayPass passDay(Saved<std::string>& days, int granted, std::string_view record, const DayLook& look) {
    // Shared by every feature, so that each bounds the dates that it brings back alike.
    Saved<int> firstDay{"mFirstDayHad", kNoDaySeen, kDaysSeen};
    // A damaged text falls back on what the earlier version kept, which takes back no date of the last one granted.
    std::optional<DaysGranted> kept = parseDaysGranted(days.get());
    if (!kept) kept = daysFromEarlier(granted, record);
    const bool isFirst = kept->runs.empty();
    DayTurn turn = turnDay(std::move(*kept), firstDay.get(), look);
    firstDay.setIfChanged(turn.firstDay);
    days.setIfChanged(formatDaysGranted(turn.days));
    return {turn.isNew, isFirst};
}
