/*
 * Passes account requests to two Java classes through JNI and turns their later replies into
 * callbacks. A request parks its callback pair in the slot for its kind and then calls Java; the
 * reply method for that kind takes one callback out of the slot and runs it. A login or logout
 * reply first applies the document that it brings, and a successful start can go on to an upload.
 * The login state is read from Java at each query, while the reward flag is kept in GameData.
 */
#include "network/WrenloftClientLibrary.h"

#include "app/DeviceManager.h"
#include "core/Log.h"
#include "jni/Jni.h"
#include "player/GameData.h"

namespace {

constexpr char kGotRewardKey[] = "key_sdk_login_got_reward";
constexpr int kSmallDeviceMegabytes = 2048;

/// Empties the slot first, since the callback may make the next request.
void answer(Callback<>& slot) {
    // Once taken out, the callback cannot run a second time if Java repeats a reply.
    std::exchange(slot, nullptr)();
}

}  // namespace

WrenloftClientLibrary* WrenloftClientLibrary::getInstance() {
    static WrenloftClientLibrary instance;
    return &instance;
}

void WrenloftClientLibrary::initData(Callback<> onSuccess, Callback<> onFailure) {
    // The pair is stored before Java is called, so that a reply arriving during the call already
    // finds it.
    mInit = {std::move(onSuccess), std::move(onFailure)};
    Jni::call(mJavaClassName, "initData");
}

void WrenloftClientLibrary::uploadAllGameData(Callback<> onSuccess, Callback<> onFailure) {
    Log::info("WrenloftClientLibrary::uploadAllGameData");
    saveWrenLoftPlayerInfo(generateGameDataJSONString(), std::move(onSuccess), std::move(onFailure));
}

void WrenloftClientLibrary::saveWrenLoftPlayerInfo(const std::string& document, Callback<> onSuccess,
                                                   Callback<> onFailure) {
    mSave = {std::move(onSuccess), std::move(onFailure)};
    Jni::call(mSDKJavaClassName, "saveWrenLoftPlayerInfo", document);
}

void WrenloftClientLibrary::loginServer(LoginType provider, Callback<> onSuccess, Callback<> onFailure) {
    Log::info("WrenloftClientLibrary::loginServer");
    mLogin = {std::move(onSuccess), std::move(onFailure)};
    Jni::call(mSDKJavaClassName, "thirdLogin", static_cast<int>(provider));
}

void WrenloftClientLibrary::logoutServer(LoginType provider, Callback<> onSuccess, Callback<> onFailure) {
    Log::info("WrenloftClientLibrary::logoutServer");
    mLogout = {std::move(onSuccess), std::move(onFailure)};
    Jni::call(mSDKJavaClassName, "thirdLogout", static_cast<int>(provider));
}

void WrenloftClientLibrary::deleteAccount(LoginType provider, Callback<> onSuccess, Callback<> onFailure) {
    Log::info("WrenloftClientLibrary::deleteAccount");
    mDelete = {std::move(onSuccess), std::move(onFailure)};
    Jni::call(mSDKJavaClassName, "thirdDeleteAccount", static_cast<int>(provider));
}

std::string WrenloftClientLibrary::getWrenLoftPlayerID() const {
    return Jni::call<std::string>(mSDKJavaClassName, "getWrenLoftPlayerID");
}

bool WrenloftClientLibrary::isThirdLogin() const {
    return Jni::call<bool>(mSDKJavaClassName, "isThirdLogin");
}

std::string WrenloftClientLibrary::getLoginUid() const {
    return Jni::call<std::string>(mSDKJavaClassName, "getLoginUid");
}

LoginType WrenloftClientLibrary::getLoginType() const {
    // Codes 0 to 2 name a provider; a call without a result, a negative code or one from 3 up
    // becomes kLoginNone. So 1 gives kLoginGoogle and 7 gives kLoginNone. The document uses any
    // other type as an index into its three provider names, which this range keeps within bounds.
    const int code = Jni::tryCall<int>(mSDKJavaClassName, "getLoginType").value_or(kLoginNone);
    return code >= 0 && code < kLoginNone ? static_cast<LoginType>(code) : kLoginNone;
}

bool WrenloftClientLibrary::isGotLoginReward() const {
    return GameData::getInstance()->getBoolForKey(kGotRewardKey);
}

void WrenloftClientLibrary::setGotLoginReward(bool got) {
    GameData::getInstance()->setBoolForKey(kGotRewardKey, got);
}

void WrenloftClientLibrary::grantLoginReward() {
    if (isGotLoginReward() || getLoginType() != kLoginFacebook) return;
    // Set before the coins are added, so that whatever gainGold sets off already sees the reward
    // as paid.
    setGotLoginReward(true);
    GameData::getInstance()->gainGold(getLoginRewardCoin());
}

void WrenloftClientLibrary::onInitDataSuccess() {
    Log::info("Hello LOFT  onInitDataSuccess");
    cleanOldData();
    // The callback moves on to mSave with the upload, whose reply runs it. The failure callback of
    // initData is not passed along, so a failed upload calls neither.
    Callback<> onSuccess = std::exchange(mInit.success, nullptr);
    // The comparison is strict: a device that reports exactly 2048 uploads nothing here.
    if (DeviceManager::getInstance()->getTotalMemory() > kSmallDeviceMegabytes) uploadAllGameData(std::move(onSuccess));
}

void WrenloftClientLibrary::onInitDataFail() {
    Log::info("Hello LOFT  onInitDataFail");
    answer(mInit.failure);
}

void WrenloftClientLibrary::onSavePlayerInfoSuccess() {
    Log::info("Hello LOFT  onSavePlayerInfoSuccess");
    answer(mSave.success);
    GameData::getInstance()->setHasDataChanged(false);
}

void WrenloftClientLibrary::onSavePlayerInfoFail() {
    Log::info("Hello LOFT  onSavePlayerInfoFail");
    answer(mSave.failure);
}

void WrenloftClientLibrary::onLoginServerSuccess(const std::optional<std::string>& document) {
    Log::info("WrenloftClientLibrary::onLoginServerSuccess");
    // Comes before grantLoginReward, because a document that says the reward was paid sets the
    // flag, and then no coins are added.
    parseGameDataJSONString(document);
    answer(mLogin.success);
    grantLoginReward();
}

void WrenloftClientLibrary::onLoginServerFail() {
    Log::info("WrenloftClientLibrary::onLoginServerFail");
    answer(mLogin.failure);
}

void WrenloftClientLibrary::onLogoutServerSuccess(const std::optional<std::string>& document) {
    Log::info("WrenloftClientLibrary::onLogoutServerSuccess");
    parseGameDataJSONString(document);
    answer(mLogout.success);
}

void WrenloftClientLibrary::onLogoutServerFail() {
    Log::info("WrenloftClientLibrary::onLogoutServerFail");
    answer(mLogout.failure);
}

void WrenloftClientLibrary::onDeleteAccountSuccess() {
    Log::info("WrenloftClientLibrary::onDeleteAccountSuccess");
    answer(mDelete.success);
}

void WrenloftClientLibrary::onDeleteAccountFail() {
    Log::info("WrenloftClientLibrary::onDeleteAccountFail");
    answer(mDelete.failure);
}
