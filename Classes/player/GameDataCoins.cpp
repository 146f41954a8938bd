// Coins, diamonds and the budget of free-coin videos.
#include "player/GameData.h"

#include <algorithm>
#include <limits>

#include "app/Names.h"
#include "core/Log.h"
#include "myad/FirebaseAnalyticsService.h"

void GameData::setGoldNum(std::int64_t total, std::string_view kind, std::string_view placement) {
    total = std::max<std::int64_t>(total, 0);
    if (!kind.empty() && !placement.empty()) {
        const std::int64_t change = total - mGoldNum;
        const char* event = change < 0 ? "COIN_COST" : "COIN_GAIN";
        analytics().trackMultiEvent(event, fmt::format("{};{}_VALUE", kind, event),
                                    fmt::format("{};{}", placement, change));
    }
    mGoldNum = static_cast<int>(std::min<std::int64_t>(total, kMaxGold));
    saveGold();
    Log::info("login-sequence GameData::setGlodNum={}", mGoldNum);
    analytics().setUserProperty("coin_total", std::to_string(mGoldNum));
}

void GameData::gainGold(int amount, std::string_view placement) {
    setGoldNum(std::int64_t{mGoldNum} + amount, "COIN_GAIN_TYPE", placement);
    postNotification(notice::kGoldUp);
}

bool GameData::spendGold(int price, std::string_view placement) {
    if (mGoldNum < price) return false;
    setGoldNum(std::int64_t{mGoldNum} - price, "COIN_COST_TYPE", placement);
    postNotification(notice::kGoldUp);
    return true;
}

void GameData::holdGoldInFlight(int amount) {
    mGoldInFlight += std::max(amount, 0);
    saveGold();
}

void GameData::releaseGoldInFlight(int amount) {
    mGoldInFlight = std::max(mGoldInFlight - std::max(amount, 0), 0);
    saveGold();
}

void GameData::saveGold() {
    saveDataByKeyValue("golds_sec",
                       static_cast<int>(std::min<std::int64_t>(std::int64_t{mGoldNum} + mGoldInFlight, kMaxGold)));
}

void GameData::setDiamondNum(std::int64_t total) {
    mDiamondNum = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
    saveDataByKeyValue("diamonds_sec", mDiamondNum);
}

int GameData::getShowGoldAdNum() {
    if (mShowGoldAdNum.get() > kMaxGoldAds) setShowGoldAdNum(kMaxGoldAds);
    return mShowGoldAdNum.get();
}

void GameData::setShowGoldAdNum(int count) {
    Log::info("GameData::setShowGoldAdNum {}", count);
    if (count < kMaxGoldAds) {
        const bool wasFull = mShowGoldAdNum.get() >= kMaxGoldAds;
        // A running refill stays on its hourly grid, however long ago it fell due.
        const int intoHour = wasFull ? 0 : getShenyuTime() % kGoldAdRefillSeconds;
        const std::int64_t now = getPlayerTime();
        if (now >= getShowGoldAdTime()) setShowGoldAdTime(now + intoHour + kGoldAdRefillSeconds);
    }
    mShowGoldAdNum.set(std::min(count, kMaxGoldAds));
}

int GameData::getShenyuTime() {
    const std::int64_t now = getPlayerTime();
    // A clock set back before a restart of the device leaves no more than an hour to wait.
    if (getShowGoldAdTime() > now + kGoldAdRefillSeconds) setShowGoldAdTime(now + kGoldAdRefillSeconds);
    // Callers negate the result, so even a time that is decades old must leave room for that.
    const std::int64_t earliest = now - std::numeric_limits<int>::max();
    return static_cast<int>(std::max(getShowGoldAdTime(), earliest) - now);
}
