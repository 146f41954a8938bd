/*
 * Decides whether a look at the clock brings a feature a date that it has not granted yet. passDay
 * leads: it moves the one watch that all features share, loads or rebuilds the feature's record,
 * lets grantDay decide and stores the result. The watch must move before grantDay runs, because
 * grantDay judges the look by the jump that the watch has just recorded. Both records are kept as
 * words parted by single spaces, and a parser refuses the whole text when one word is wrong.
 */
#include "player/SeenDays.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <span>

#include <fmt/format.h>

#include "io/Store.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
/// A step of the clock against real time beyond this is a jump.
constexpr double kJumpOver = 3600;
/// The start's first step beyond it, this soon after the device started, sets the clock right.
constexpr double kSetRightWithin = 600;
/// After a jump, a feature's next date waits this long after its last.
constexpr double kJumpWaits = 20 * 3600;
/// Runs of dates kept: a player with a gap every day for a season.
constexpr std::size_t kMostRuns = 100;
// Holds a full record: 100 runs of two ten-digit days, each with its space and dash, take 2200
// characters, which leaves 200 for the moment.
constexpr std::size_t kMaxTextLength = 2400;

constexpr char kWatchKey[] = "mClockWatch";
/// Every feature's record, the save's other records for any one of them.
constexpr const char* kRecordKeys[] = {"mDaysGranted", "LAST_STORE_WORDS_DAYS", "refresh_slotmachines_days",
                                       "refresh_bigwin_usegold_days"};

/// The words of a text, which holds at most `limit` characters.
std::optional<std::vector<std::string_view>> wordsOf(std::string_view text, std::size_t limit) {
    // The words are views into `text`, which must outlive them.
    if (text.size() > limit) return std::nullopt;
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const std::size_t space = std::min(text.find(' '), text.size());
        // A leading or doubled space makes an empty word and fails the text; one trailing space
        // passes. An empty text gives no words, which the callers refuse by their count.
        if (space == 0) return std::nullopt;
        words.push_back(text.substr(0, space));
        text.remove_prefix(std::min(space + 1, text.size()));
    }
    return words;
}

template <class Number>
bool read(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the word, so "12x" is refused rather than read as 12.
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

bool readDay(std::string_view word, int& day) {
    return read(word, day) && day >= kNoDaySeen;
}

/// "BOOT SECONDS", BOOT "-" for none.
bool readMoment(std::string_view boot, std::string_view seconds, Clock::BootTime& moment) {
    moment.boot = boot == "-" ? "" : std::string(boot);
    return read(seconds, moment.seconds) && moment.seconds >= 0;
}

std::string momentText(const Clock::BootTime& moment) {
    // An empty boot needs the "-": written as nothing, it would leave a leading space, which
    // wordsOf refuses.
    return fmt::format("{} {:.3f}", moment.boot.empty() ? "-" : moment.boot, moment.seconds);
}

// Days between a run and `day`, 0 inside it: the run 10-12 is 3 away from both day 7 and day 15.
int distance(const std::pair<int, int>& run, int day) {
    return run.second < day ? day - run.second : std::max(run.first - day, 0);
}

}  // namespace

int dayOf(std::int64_t local) {
    // Division rounds toward zero, so a negative remainder takes one day off: -1 gives day -1, not
    // 0, and the clamp then makes it 0.
    const std::int64_t day = local / kSecondsPerDay - (local % kSecondsPerDay < 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(day, 0, std::numeric_limits<int>::max()));
}

int dayOfYear(int day) {
    // The day is already local, so it is read back as UTC; a second zone conversion could shift
    // the date.
    const std::time_t local = static_cast<std::time_t>(day) * kSecondsPerDay;
    std::tm date{};
    return gmtime_r(&local, &date) ? date.tm_yday : 0;
}

DayLook lookAtClock() {
    // Read once, so that the zone's offset belongs to the same second as the clock.
    const std::int64_t now = Clock::nowSeconds();
    return {Clock::bootNow(), now, Clock::toLocal(now).tm_gmtoff};
}

std::string formatClockWatch(const ClockWatch& watch) {
    return fmt::format("{} {} {:.3f} {:d} {:.3f}", momentText(watch.at), watch.clock, watch.firstAt, watch.stepped,
                       watch.jumpAt.value_or(-1));
}

std::optional<ClockWatch> parseClockWatch(std::string_view text) {
    const auto words = wordsOf(text, 200);
    ClockWatch watch;
    int stepped = 0;
    double jumpAt = 0;
    if (!words || words->size() != 6 || !readMoment((*words)[0], (*words)[1], watch.at) ||
        !read((*words)[2], watch.clock) || !read((*words)[3], watch.firstAt) || !read((*words)[4], stepped) ||
        !read((*words)[5], jumpAt) || stepped < 0 || stepped > 1) {
        return std::nullopt;
    }
    watch.stepped = stepped == 1;
    if (jumpAt >= 0) watch.jumpAt = jumpAt;
    return watch;
}

ClockWatch watchClock(const std::optional<ClockWatch>& watch, const DayLook& look) {
    const std::optional<double> elapsed = watch ? Clock::realElapsed(watch->at, look.at) : std::nullopt;
    // A new start forgets the steps and jumps of the one before, and this look becomes its
    // firstAt.
    if (!elapsed) return {look.at, look.clock, look.at.seconds};
    ClockWatch next = *watch;
    // Steps count in both directions. If 600 real seconds pass and the clock moves on by 4300, the
    // difference of 3700 is a jump; at 4000 it is 3400 and passes.
    if (std::abs(static_cast<double>(look.clock - watch->clock) - *elapsed) > kJumpOver) {
        if (watch->stepped || look.at.seconds > kSetRightWithin) next.jumpAt = look.at.seconds;
        next.stepped = true;
    }
    // Taken over even after a jump, so that the next look measures from here and does not count
    // the same step again.
    next.at = look.at;
    next.clock = look.clock;
    return next;
}

bool DaysGranted::has(int day) const {
    return std::ranges::any_of(runs, [day](const auto& run) { return run.first <= day && day <= run.second; });
}

void DaysGranted::add(std::pair<int, int> run, int today) {
    runs.push_back(run);
    std::ranges::sort(runs);
    // Join the runs that now touch or overlap.
    std::vector<std::pair<int, int>> joined;
    for (const auto& next : runs) {
        // Neighbouring dates join as well: 10-12 and 13-13 become 10-13. The runs are sorted by
        // first day, so only the last joined one can touch the next.
        if (!joined.empty() && joined.back().second >= next.first - 1) {
            joined.back().second = std::max(joined.back().second, next.second);
        } else {
            joined.push_back(next);
        }
    }
    while (joined.size() > kMostRuns) {
        joined.erase(std::ranges::max_element(
            joined, [today](const auto& a, const auto& b) { return distance(a, today) < distance(b, today); }));
    }
    runs = std::move(joined);
}

std::string formatDaysGranted(const DaysGranted& days) {
    std::string text = momentText(days.grantedAt);
    for (const auto& [first, last] : days.runs) text += fmt::format(" {}-{}", first, last);
    return text;
}

std::optional<DaysGranted> parseDaysGranted(std::string_view text) {
    const auto words = wordsOf(text, kMaxTextLength);
    DaysGranted days;
    if (!words || words->size() < 2 || !readMoment((*words)[0], (*words)[1], days.grantedAt)) return std::nullopt;
    auto word = words->begin() + 2;
    // An earlier version kept its reference, its last grant and its last look before the runs.
    constexpr std::ptrdiff_t kEarlierNumbers = 7;
    // The search skips the first character, where a minus sign may stand. A word without a dash is
    // a plain number, so the text has the earlier layout.
    if (word != words->end() && word->find('-', 1) == std::string_view::npos) {
        double number = 0;
        if (words->end() - word < kEarlierNumbers ||
            !std::all_of(word, word + kEarlierNumbers, [&](std::string_view each) { return read(each, number); })) {
            return std::nullopt;
        }
        word += kEarlierNumbers;
        // The moment is dropped, so the record no longer ties its last grant to a start.
        days.grantedAt = {};
    }
    for (; word != words->end(); ++word) {
        const std::size_t dash = word->find('-', 1);
        std::pair<int, int> run;
        if (dash == std::string_view::npos || !readDay(word->substr(0, dash), run.first) ||
            !readDay(word->substr(dash + 1), run.second) || run.first > run.second ||
            (!days.runs.empty() && days.runs.back().second >= run.first) || days.runs.size() >= kMostRuns) {
            return std::nullopt;
        }
        days.runs.push_back(run);
    }
    return days;
}

bool grantDay(DaysGranted& days, const ClockWatch& watch, const DayLook& look) {
    const int today = look.day();
    if (!look.believable() || days.has(today)) return false;
    // jumpAt counts seconds of one start, so it means nothing against a look from another.
    if (watch.jumpAt && watch.at.boot == look.at.boot) {
        const bool grantedThisStart = days.grantedAt.boot == look.at.boot && days.grantedAt.seconds >= watch.firstAt;
        const double last = grantedThisStart ? days.grantedAt.seconds : watch.firstAt;
        // With a grant at 4000 and a jump at 5000, new dates wait until 76000. The grant made then
        // lies after the jump, which ends the waiting. A grant at the very look that found the
        // jump does not, hence >=.
        if (*watch.jumpAt >= last && look.at.seconds - last < kJumpWaits) return false;
    }
    days.add({today, today}, today);
    days.grantedAt = look.at;
    return true;
}

DayPass passDay(Saved<std::string>& days, int granted, const DayLook& look) {
    if (!look.believable()) return {};
    Saved<std::string> watchText{kWatchKey, ""};
    const ClockWatch watch = watchClock(parseClockWatch(watchText.get()), look);
    watchText.setIfChanged(formatClockWatch(watch));
    std::optional<DaysGranted> kept = parseDaysGranted(days.get());
    if (!kept) {
        // A record that an earlier version never wrote has what the feature's older keys show granted; a damaged one
        // the other features' records too.
        const bool damaged = !days.get().empty();
        // The rebuilt record has no moment of a last grant, so after a jump the wait runs from the
        // start's first look.
        kept.emplace();
        for (const char* key : damaged ? std::span(kRecordKeys) : std::span<const char* const>()) {
            const std::optional<DaysGranted> other = parseDaysGranted(Store::getString(key));
            for (const auto& run : other ? other->runs : std::vector<std::pair<int, int>>{}) kept->add(run, look.day());
        }
        if (granted != kNoDaySeen) kept->add({granted, granted}, look.day());
    }
    // Must be read before grantDay adds today. Dates recovered from other records count, so a
    // rebuilt record that holds some is not a first.
    const bool isFirst = kept->runs.empty();
    const bool isNew = grantDay(*kept, watch, look);
    // Stored even when nothing was granted, so that a rebuilt record replaces the empty or damaged
    // text.
    days.setIfChanged(formatDaysGranted(*kept));
    return {isNew, isFirst};
}
