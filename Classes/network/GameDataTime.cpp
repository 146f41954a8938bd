// Network time and the change of day.
#include "player/GameData.h"

#include <algorithm>
#include <limits>

#include "app/Names.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"
#include "network/TimeService.h"

namespace {

std::int64_t localSeconds(std::int64_t seconds) {
    return seconds + FunctionLibrary::getInstance()->getGmtTimeZone();
}

/// Of a day since 1970; 0 is 1 January.
int dayOfYear(int day) {
    constexpr std::time_t kSecondsPerDay = 86400;
    const std::time_t local = day * kSecondsPerDay;
    std::tm date{};
    gmtime_r(&local, &date);
    return date.tm_yday;
}

/// Days since 1970 in the device's time zone: unlike the day of the year, it grows across New Year.
int dayNumber(std::int64_t seconds) {
    return dayOf(localSeconds(seconds));
}

}  // namespace

void GameData::onHttpRequest() {
    TimeService::ask(Http::replyTo(this, &GameData::onHttpComplete));
}

void GameData::onHttpComplete(const HttpResponse& response) {
    readJson(response.succeeded ? response.body : "");
}

bool GameData::readJson(const std::string& text) {
    const auto now = TimeService::readSeconds(text);
    if (now) {
        // Once a run: a player who stays up past midnight gets the new day at the next start. Real time tells the new
        // day, so setting the clock back and forth earns no sign-ins, and a day once seen far ahead holds the next one
        // back until the next midnight at most.
        if (!std::exchange(mIsDaySet, true)) {
            // The day that changes is the one that real time has reached, which a clock left behind does not show.
            if (passDay(mLastDaySeen, mDayBelieved, mDayAnchor, localSeconds(*now))) {
                setCurDay(dayOfYear(mDayBelieved.get()));
            } else if (dayNumber(*now) < mDayBelieved.get()) {
                Log::warn("the clock shows a day before the one that it showed last; the day stays as it was");
            }
        }
        constexpr std::int64_t kMaxOffset = std::numeric_limits<int>::max();
        setJetLag(static_cast<int>(std::clamp(*now - Clock::nowSeconds(), -kMaxOffset, kMaxOffset)));
    }
    mHttpComplete = now.has_value();
    postNotification(notice::kSetSongUnlock);
    return now.has_value();
}

void GameData::setCurDay(int day) {
    if (day == getCurDay()) return;
    setCurDayFullNum(0);
    setFirebaseDay(getFirebaseDay() + 1);
    // Day 0 is also 1 January: a stored day was known, so the day after New Year opens a sign-in as well.
    if (getCurDay() != 0 || Store::has("mCurDay")) setSignInState(true);
    setShowPromoDialogNum(0);
    if (!getIsFirstGame() && !getIsSignIn()) setIsSignIn(true);
    mCurDay.set(day);
}

int GameData::getOpenTime(int songId) const {
    if (songId >= 2086 && songId <= 2090) return mOpenTime19.get();
    if (songId >= 2091 && songId <= 2095) return mOpenTime23.get();
    return mOpenTime.get();
}
