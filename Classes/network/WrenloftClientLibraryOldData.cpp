// Older versions kept the login themselves, under two generations of keys. It goes to the Java part at every start,
// until that has initialised once.
#include "network/WrenloftClientLibrary.h"

#include "core/Log.h"
#include "io/Store.h"
#include "jni/Jni.h"

namespace {

constexpr char kPlayerId[] = "wren_loft_player_id";
constexpr char kIsLogin[] = "key_sdk_is_login";
constexpr char kUid[] = "key_sdk_login_uid";
constexpr char kType[] = "key_sdk_login_type";

// The older generation of keys, read only to move their values to the keys above.
constexpr char kOldestPlayerId[] = "wrenloft_player_id";
constexpr char kOldestUid[] = "third_sdk_login_uid";
constexpr char kOldestType[] = "third_sdk_login_type";
constexpr char kOldestGotReward[] = "got_login_reward";

constexpr std::string_view kNoPlayer = WrenloftClientLibrary::kNoPlayer;

// Moves the oldest id only into an empty place: with "57" under the old key and nothing under the
// newer one, "57" is moved and the old key removed. If the newer key already holds "12", both keys
// stay as they are. A missing key reads as kNoPlayer, so later starts return early.
void migratePlayerId() {
    const std::string oldest = Store::getString(kOldestPlayerId, kNoPlayer);
    if (Store::getString(kPlayerId, kNoPlayer) != kNoPlayer || oldest == kNoPlayer) return;
    Log::info("login-sequence WrenloftClientLibrary::initOldData oldData oldPlayerId=(hidden)");
    Store::setString(kPlayerId, oldest);
    Store::remove(kOldestPlayerId);
}

// Needs a provider and a user id under the oldest keys, and no provider yet under the newer one;
// otherwise nothing is written or removed.
void migrateLogin() {
    const std::string uid = Store::getString(kOldestUid);
    const int type = Store::getInt(kOldestType, kLoginNone);
    if (Store::getInt(kType, kLoginNone) != kLoginNone || type == kLoginNone || uid.empty()) return;
    Log::info(
        "login-sequence WrenloftClientLibrary::initOldData oldData oldLoginUid=(hidden), oldLoginType={}, "
        "oldGotLoginReward={}",
        type, Store::getBool(kOldestGotReward));
    Store::setBool(kIsLogin, true);
    Store::setString(kUid, uid);
    Store::setInt(kType, type);
    for (const char* key : {kOldestUid, kOldestType, kOldestGotReward}) Store::remove(key);
}

}  // namespace

// Runs in the constructor, thus once per process at the first getInstance. Both moves must precede
// the reads below, which look only at the newer keys.
void WrenloftClientLibrary::initOldData() {
    Log::info("login-sequence WrenloftClientLibrary::initOldData wrenloftOldData");
    migratePlayerId();
    migrateLogin();
    const std::string playerId = Store::getString(kPlayerId, kNoPlayer);
    mHasOldData = playerId != kNoPlayer;
    if (!mHasOldData) return;
    Jni::call(mJavaClassName, "handleOldData", playerId, Store::getBool(kIsLogin), Store::getString(kUid),
              Store::getInt(kType, kLoginNone));
}

void WrenloftClientLibrary::cleanOldData() {
    // The flag is true only if this run handed the old login to Java, and the exchange lets the
    // keys be removed once. After a failed start they remain for the next one.
    if (!std::exchange(mHasOldData, false)) return;
    Log::info("login-sequence WrenloftClientLibrary::initOldData wrenloftOldData cleanOldData");
    for (const char* key : {kPlayerId, kIsLogin, kUid, kType}) Store::remove(key);
}
