/*
 * Forwards requests to the Java class named by mJavaClassName and asks it for facts about the
 * device and the app. Only the vibration switch is held on this side, in Store and as a copy in
 * mEnableShake; the answers from Java are not cached, so each question goes there again.
 * getResFromCDN() joins the server address from Addresses and the header lines from Java into one
 * HTTP request.
 */
#include "myad/FunctionLibrary.h"

#include "core/Log.h"
#include "io/Addresses.h"
#include "io/Store.h"
#include "jni/Jni.h"

namespace {

constexpr char kEnableShakeKey[] = "EnableShake";

}  // namespace

FunctionLibrary* FunctionLibrary::getInstance() {
    // The first caller builds the instance, so the constructor's read from Store waits until then.
    static FunctionLibrary instance;
    return &instance;
}

// getEnableShake() uses no member, so it may be called while the object is still being built.
FunctionLibrary::FunctionLibrary() : mEnableShake(getEnableShake()) {}

// Reads the stored value and not the copy. Vibration is on as long as nothing has been stored.
bool FunctionLibrary::getEnableShake() const {
    return Store::getBool(kEnableShakeKey, true);
}

// Both places must change together: doShake() looks only at the copy, and the next start only at
// Store.
void FunctionLibrary::setEnableShake(bool enable) {
    mEnableShake = enable;
    Store::setBool(kEnableShakeKey, enable);
}

void FunctionLibrary::doShake(int amount) {
    if (mEnableShake) Jni::call(mJavaClassName, "doShake", amount);
}

void FunctionLibrary::doAlert(std::string_view text) {
    Jni::call(mJavaClassName, "alert", text);
}

void FunctionLibrary::openWebUrl(std::string_view url) {
    Jni::call(mJavaClassName, "openWebUrl", url);
}

void FunctionLibrary::doOpenStoreUrl(std::string_view url) {
    Jni::call(mJavaClassName, "doOpenStoreUrl", url);
}

void FunctionLibrary::doRate() {
    Jni::call(mJavaClassName, "doRate");
}

void FunctionLibrary::doSendEmail(int kind, std::string_view text) {
    Jni::call(mJavaClassName, "doSendEmail", kind, text);
}

void FunctionLibrary::doShareImage(std::string_view path, std::string_view title, std::string_view text) {
    Jni::call(mJavaClassName, "doShareImage", path, title, text);
}

bool FunctionLibrary::copyToPhoto(std::string_view path, std::string_view name) {
    return Jni::call<bool>(mJavaClassName, "copyToPhoto", path, name);
}

// Uses the same Java name as copyToPhoto() with one argument more, so the Java class needs a
// method for each of the two argument lists.
bool FunctionLibrary::doCopyPictureToPhoto(std::string_view path, std::string_view name, bool flag) {
    return Jni::call<bool>(mJavaClassName, "copyToPhoto", path, name, flag);
}

void FunctionLibrary::addNoticfy(int delaySeconds, std::string_view, std::string_view, unsigned, std::string_view) {
    Jni::call(mJavaClassName, "addNoticfy", delaySeconds);
}

void FunctionLibrary::deleteUserDefault() {
    Jni::call(mJavaClassName, "deleteUserDefault");
}

// The name in Java differs from the one here, as it does for getVersionName() and doAlert(). The
// string must match the Java method, so renaming the C++ method must leave it alone.
std::string FunctionLibrary::getAppPageInfo() const {
    return Jni::call<std::string>(mJavaClassName, "getPackageInfo");
}

std::string FunctionLibrary::getVersionName() const {
    return Jni::call<std::string>(mJavaClassName, "getCurVersionName");
}

std::string FunctionLibrary::getReleaseVersion() const {
    return Jni::call<std::string>(mJavaClassName, "GetReleaseVersion");
}

std::string FunctionLibrary::getChannel() const {
    return Jni::call<std::string>(mJavaClassName, "getChannel");
}

std::string FunctionLibrary::getCurrentCountry() const {
    return Jni::call<std::string>(mJavaClassName, "getCurrentCountry");
}

std::string FunctionLibrary::getCountryCodeByIpWho() const {
    return Jni::call<std::string>(mJavaClassName, "getCountryCodeByIpWho");
}

bool FunctionLibrary::isGDPRCountry() const {
    return Jni::call<bool>(mJavaClassName, "isGDPRCountry");
}

int FunctionLibrary::getGmtTimeZone() const {
    return Jni::call<int>(mJavaClassName, "getGmtTimeZone");
}

// CSocialShareDelegate does not use this: its check asks another Java class through getNetType().
bool FunctionLibrary::isNetworkConnected() const {
    return Jni::call<bool>(mJavaClassName, "isNetworkConnected");
}

bool FunctionLibrary::getIsADMOBScreenOut() const {
    return Jni::call<bool>(mJavaClassName, "getIsADMOBScreenOut");
}

bool FunctionLibrary::useRemoteSongList() const {
    return Jni::call<bool>(mJavaClassName, "useRemoteSongList");
}

// Without an answer from Java the game counts as not in debug mode.
bool FunctionLibrary::isDebugMode() const {
    return Jni::tryCall<bool>(mJavaClassName, "isDebugMode").value_or(false);
}

// A missing answer and an empty list both reach the caller as "", but only the missing one is
// logged.
std::string FunctionLibrary::getSongList() const {
    const auto list = Jni::tryCall<std::string>(mJavaClassName, "getSongList");
    if (!list) Log::info("FunctionLibrary::getSongList unavailable, use bundled song list");
    return list.value_or("");
}

// Without an answer the list is empty, and getResFromCDN() then sends no extra headers.
std::vector<std::string> FunctionLibrary::getCDNParamList() const {
    return Jni::tryCall<Jni::TextList>(mJavaClassName, "getCDNParamList").value_or(Jni::TextList());
}

// The path is appended to the server address as it stands, so any slash between them must come
// from one of the two: "files/" and "a.json" give "files/a.json". The header lines are asked for
// again on each request, so a changed value takes effect with the next one.
void FunctionLibrary::getResFromCDN(std::string_view path, std::int64_t maxSize, Http::Handler handler) {
    Http::send({.url = Addresses::get().contentServer + std::string(path),
                .headers = getCDNParamList(),
                .maxResponseSize = maxSize},
               std::move(handler));
}
