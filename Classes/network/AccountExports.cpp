#include "network/AccountExports.h"

#include "core/Log.h"
#include "jni/Jni.h"
#include "network/WrenloftClientLibrary.h"

namespace {

// The name serves the log alone. Which method runs is decided by the caller, so the two have to be
// kept in step by hand.
WrenloftClientLibrary& clientFor(std::string_view reply) {
    Log::info("WrenloftClientLibrary jni {}", reply);
    return *WrenloftClientLibrary::getInstance();
}

// A null string becomes an empty optional, so the client can tell a missing document from one
// without text.
std::optional<std::string> toDocument(JNIEnv* env, jstring text) {
    return text ? std::optional(Jni::toText(env, text)) : std::nullopt;
}

}  // namespace

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onInitDataSuccess(JNIEnv*, jclass) {
    clientFor("onInitDataSuccess").onInitDataSuccess();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onInitDataFail(JNIEnv*, jclass) {
    clientFor("onInitDataFail").onInitDataFail();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoSuccess(JNIEnv*, jclass) {
    clientFor("onSavePlayerInfoSuccess").onSavePlayerInfoSuccess();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoFail(JNIEnv*, jclass) {
    clientFor("onSavePlayerInfoFail").onSavePlayerInfoFail();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerSuccess(JNIEnv* env, jclass, jstring document) {
    // The jstring is a local reference, valid only during this native call; the client therefore
    // gets the text as a std::string.
    clientFor("onLoginServerSuccess").onLoginServerSuccess(toDocument(env, document));
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerFail(JNIEnv*, jclass) {
    clientFor("onLoginServerFail").onLoginServerFail();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerSuccess(JNIEnv* env, jclass, jstring document) {
    clientFor("onLogoutServerSuccess").onLogoutServerSuccess(toDocument(env, document));
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerFail(JNIEnv*, jclass) {
    clientFor("onLogoutServerFail").onLogoutServerFail();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountSuccess(JNIEnv*, jclass) {
    clientFor("onDeleteAccountSuccess").onDeleteAccountSuccess();
}

void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountFail(JNIEnv*, jclass) {
    clientFor("onDeleteAccountFail").onDeleteAccountFail();
}
