/*
 * Creates the one player state, repairs its stored values at launch and gives typed access to the
 * keys of the save. Reads go straight to Store. The setters first pass setSetValueByKey, which
 * logs the write and raises mHasDataChanged for a synced key, and then store the value; encoded
 * integers take the same path as text. The first getInstance call runs the whole load, whose steps
 * depend on their order.
 */
#include "player/GameData.h"

#include <algorithm>

#include "app/SavedValue.h"
#include "core/Log.h"
#include "core/Text.h"
#include "io/Http.h"
#include "io/Store.h"
#include "myad/FunctionLibrary.h"
#include "myad/MobileAdsLibrary.h"
#include "player/LevelWordsManager.h"
#include "scene/Director.h"

namespace {

constexpr int kHttpTimeoutSeconds = 10;
/// A key that contains one of these holds a user id, which is all the credential that a server asks for.
constexpr std::string_view kSecretFamilies[] = {"mUserId", "login_uid", "player_id"};
/// The cloud save carries every key that contains one of these.
constexpr std::string_view kSyncedFamilies[] = {"song_record_", "gunUnlock", "mCurSkinType_",
                                                "Theme",        "golds_sec", "key_sdk_login_got_reward"};

}  // namespace

GameData* GameData::getInstance() {
    // Published before the load, which creates managers that ask for it.
    static GameData* instance = nullptr;
    if (!instance) {
        instance = new GameData;
        // A call made from inside the load gets this same object, partly filled. The lotto's
        // grants rely on that, so they must run after the steps whose state they change.
        instance->initKey();
        MobileAdsLibrary::getInstance()->initializeMobileAdsUIThread();
    }
    return instance;
}

void GameData::initKey() {
    loadProgress();
    resetSongInfo();
    // Writes made by the two calls above do not count as changes for the cloud save; writes made
    // further down can raise the flag again.
    mHasDataChanged = false;
    loadLoadout();
    Http::setTimeouts(kHttpTimeoutSeconds, kHttpTimeoutSeconds);
    // The stored cards are parsed first, a due deal may then replace them, and the grants come
    // last because they read whichever cards are now current.
    christmasLottoStringToValue();
    refreshChristmasLotto();
    updateUnlockChristmasLotto();
    LevelWordsManager::getInstance();
    // The launch looks at the clock: the first launch of a start of the device sets the scale of the player's time.
    getPlayerTime();
}

void GameData::loadProgress() {
    // The stored total includes coins that were in flight when it was saved, so a restart credits
    // them: 100 coins with 20 in flight are saved as 120 and load as 120.
    mGoldNum = std::clamp(loadIntDataByKey("golds_sec"), 0, kMaxGold);
    mDiamondNum = std::max(loadIntDataByKey("diamonds_sec"), 0);
    mCurCountBx.setInMemory(std::max(getCurCountBx(), 0));
    mShowGoldAdNum.setInMemory(std::max(mShowGoldAdNum.get(), 0));
    mLevelRankType.setInMemory(0);
    mIsFirstGameShowFullAd = getIsFirstGame();

    // Only a code of 0 is replaced, so a player given 1 at checkpoint 1 keeps it at later
    // launches, after moving on.
    if (getGameCode() == 0) setGameCode(getCurCheckpoint() == 1 ? 1 : 2);
    if (getIsFirstGame()) {
        setMaxCheckpointNew(0);
    } else {
        if (getMaxCheckpointNew() == 0) setMaxCheckpointNew(1);
        if (getCurCheckpointNew() == 0) setCurCheckpointNew(1);
    }
}

bool GameData::getBoolForKey(std::string_view key, bool fallback) const {
    return Store::getBool(key, fallback);
}

int GameData::getIntegerForKey(std::string_view key, int fallback) const {
    return Store::getInt(key, fallback);
}

std::string GameData::getStringForKey(std::string_view key, std::string_view fallback) const {
    return Store::getString(key, fallback);
}

void GameData::setBoolForKey(std::string_view key, bool value) {
    setSetValueByKey(key, value ? "true" : "false");
    Store::setBool(key, value);
}

void GameData::setIntegerForKey(std::string_view key, std::int64_t value) {
    setSetValueByKey(key, std::to_string(value));
    Store::setInt(key, value);
}

void GameData::setStringForKey(std::string_view key, std::string_view value) {
    setSetValueByKey(key, value);
    Store::setString(key, value);
}

int GameData::loadIntDataByKey(std::string_view key, int fallback) const {
    // The fallback serves only a missing key. A key that is present is decoded, whatever its text.
    return Store::has(key) ? Text::toInt(decodeSavedValue(Store::getString(key))) : fallback;
}

void GameData::saveDataByKeyValue(std::string_view key, int value) {
    setStringForKey(key, encodeSavedValue(std::to_string(value)));
}

void GameData::setSetValueByKey(std::string_view key, std::string_view value) {
    // A family may stand anywhere in the key, so "gunUnlock30" matches "gunUnlock". A new key that
    // happens to contain such a text joins that family.
    const auto isInKey = [key](std::string_view family) { return key.find(family) != key.npos; };
    const bool isSecret = std::ranges::any_of(kSecretFamilies, isInKey);
    Log::info("GameData::setSetValueByKey key={}, value={}", key, isSecret ? "(hidden)" : value);
    if (std::ranges::none_of(kSyncedFamilies, isInKey)) return;
    mHasDataChanged = true;
    Log::info("GameData::setSetValueByKey mHasDataChanged=true");
}

void GameData::deleteUserDefaultXML() {
    FunctionLibrary::getInstance()->deleteUserDefault();
    Director::get().end();
}

std::vector<std::string> GameData::split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at position 0 and removes nothing, so without the first test the
    // loop would never end.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest after the last separator is a piece too, so the result is never empty: "1_2_" split
    // at "_" gives "1", "2" and "".
    pieces.emplace_back(text);
    return pieces;
}
