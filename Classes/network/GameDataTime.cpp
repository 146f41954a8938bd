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

/// The time service's time, as one look at today: the zone's offset is the device's.
DayLook lookAtService(std::int64_t seconds) {
    return {Clock::bootNow(), seconds, FunctionLibrary::getInstance()->getGmtTimeZone()};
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
        // Once a run: a player who stays up past midnight gets the new day at the next start. The day is the local
        // date of the reply, as SeenDays.h grants it, so that setting the clock back and forth earns no sign-ins.
        if (!std::exchange(mIsDaySet, true)) {
            const DayLook look = lookAtService(*now);
            if (const DayPass pass = passDay(mDaysGranted, mLastDaySeen.get(), look); pass.isNew) {
                // A new day changes the day even on the day of the year last changed to, as after a flight west; the
                // first that the save has keeps the rule of the day of the year.
                const int day = dayOfYear(look.day());
                pass.isFirst ? setCurDay(day) : changeDay(day);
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
    if (day != getCurDay()) changeDay(day);
}

void GameData::changeDay(int day) {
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
