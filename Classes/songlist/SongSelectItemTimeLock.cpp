// A song that opens by itself after a time. The device's clock counts down, but only the network's time unlocks.
#include "songlist/SongSelectItem.h"

#include "app/MultiLanguageManager.h"
#include "core/Clock.h"
#include "gui/Kit.h"
#include "player/GameData.h"
#include "songs/SongManager.h"
#include "songs/SongModel.h"
#include "songs/SongRecordManager.h"
#include "songs/SongRecordModel.h"

namespace {

constexpr int kNoLockTime = -1;
constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
/// A longer wait comes from a wrong clock.
constexpr int kLongestWait = 7 * kDay;

/// In its largest unit.
std::string spellWait(std::int64_t seconds) {
    // The chain takes the first unit that fits and the division drops the rest: 90000 seconds give
    // 1d, 5400 give 1h and 59 give 59s.
    const auto [length, letter] = seconds >= kDay      ? std::pair(kDay, 'd')
                                  : seconds >= kHour   ? std::pair(kHour, 'h')
                                  : seconds >= kMinute ? std::pair(kMinute, 'm')
                                                       : std::pair(1, 's');
    const bool letterFirst = MultiLanguageManager::getInstance()->getCurLanguageType() == language::kArabic;
    return letterFirst ? fmt::format("{}{}", letter, seconds / length) : fmt::format("{}{}", seconds / length, letter);
}

}  // namespace

bool SongSelectItem::hasTimeLock() const {
    return mRecord && mRecord->getIsLock() != 0 && mRecord->getLockTime() != kNoLockTime;
}

// Callers check hasTimeLock first, since mRecord is used unchecked here. Opened at 1000 with a
// lock of 600 and a lag of 20, the song has 280 seconds left at 1300.
std::int64_t SongSelectItem::getLockSecondsLeft() const {
    const GameData* player = GameData::getInstance();
    return std::int64_t{player->getOpenTime(mRecord->getID())} + mRecord->getLockTime() - player->getJetLag() -
           Clock::nowSeconds();
}

void SongSelectItem::updateTimeLock() {
    // Stopping the tick first keeps a row that has lost its lock from counting on.
    unschedule(&SongSelectItem::remainingTimeUpdate);
    mCountdown->setVisible(hasTimeLock());
    mLockIcon->setVisible(hasTimeLock());
    if (!hasTimeLock()) return;

    mCountdown->setColor(mRecord->getIsLock() == 2 ? Color(198, 175, 240) : Color::White);
    mLockIcon->setPicture(IsPromoSong() ? "buySc/sy_ic_1.png" : "buySc/sy_ic_2.png");
    schedule(&SongSelectItem::remainingTimeUpdate, 1);
    remainingTimeUpdate();
}

void SongSelectItem::remainingTimeUpdate() {
    if (!hasTimeLock()) return;
    const std::int64_t left = getLockSecondsLeft();
    // Past seven days the whole lock time is shown in place of the wait, and an expired wait shows
    // as 0s.
    mCountdown->setString(spellWait(left > kLongestWait ? mRecord->getLockTime() : std::max<std::int64_t>(left, 0)));
    // The flag lets one request go out, not one each second, until setSongUnlock clears it.
    if (left <= 0 && !std::exchange(mTimeIsUp, true)) GameData::getInstance()->onHttpRequest();
}

void SongSelectItem::setSongUnlock() {
    // The flag is cleared even when the network fails, so the next tick asks again. At exactly 0
    // seconds the song stays locked too, and the tick repeats the request.
    if (!std::exchange(mTimeIsUp, false) || !hasTimeLock()) return;
    if (!GameData::getInstance()->getHttpComplete()) {
        showTip(runningScene(), "check_Network", 10000);
    } else if (getLockSecondsLeft() < 0) {
        onBuyCallBack(mRecord->getID());
    }
}

void SongSelectItem::onBuyCallBack(int songId) {
    // The song, its record and the stored key, such as NewSongUnlock2001, are all marked before
    // the row is updated.
    if (SongModel* song = SongManager::getInstance()->getSongByID(songId)) song->setIsLock(0);
    if (SongRecordModel* record = SongRecordManager::getInstance()->getRecord(songId)) record->setIsLock(0);
    GameData::getInstance()->setBoolForKey(fmt::format("NewSongUnlock{}", songId), true);
    updateRecord(mRecord);
}
