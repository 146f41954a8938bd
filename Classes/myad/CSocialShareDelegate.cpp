/*
 * Passes share, login and feedback requests to the Java part and brings its reports back. Requests
 * leave through Jni::tryRun, and the two questions through Jni::tryCall with a fallback value. The
 * exported functions at the end are the way back: they turn Java strings into std::string and call
 * the single instance, which runs the callback of that kind.
 */
#include "myad/CSocialShareDelegate.h"

#include "app/StringTable.h"
#include "io/Addresses.h"
#include "jni/Jni.h"
#include "myad/FunctionLibrary.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"
#include "player/GameData.h"

// The three texts stay empty, so facebookShare() gets empty strings for the title, the text and
// the image.
SocialShareInfo SocialShareInfo::storeLink() {
    return {.link = Addresses::get().storePage, .platform = kFacebook};
}

CSocialShareDelegate* CSocialShareDelegate::getInstance() {
    static CSocialShareDelegate instance;
    return &instance;
}

// No answer from Java counts as no network, so requireNetwork() then shows its alert and the
// request ends there.
bool CSocialShareDelegate::getNetType() const {
    return Jni::tryCall<bool>(JavaClass::kShare, "getNetType").value_or(false);
}

// Falls back to 0, which is none of the Platform values.
int CSocialShareDelegate::getSharePlatform() const {
    return Jni::tryCall<int>(JavaClass::kShare, "getSharePlatform").value_or(0);
}

// Tells the player itself, so a caller has only to return on false.
bool CSocialShareDelegate::requireNetwork() const {
    if (getNetType()) return true;
    FunctionLibrary::getInstance()->doAlert(getLocalString("code1"));
    return false;
}

void CSocialShareDelegate::socialShare(const SocialShareInfo& info) {
    if (!requireNetwork()) return;
    switch (info.platform) {
        // This is where the numbered texts get their roles: text2 goes out as the title, text3 as
        // the text and text1 as the image. Twitter gets no image, and the system share gets no
        // link.
        case SocialShareInfo::kFacebook: return facebookShare(info.text2, info.link, info.text3, info.text1);
        case SocialShareInfo::kTwitter: return twitterShare(info.text2, info.link, info.text3);
        case SocialShareInfo::kSystem: return systemShare(info.text2, info.text3, info.text1);
    }
}

void CSocialShareDelegate::Login() {
    if (requireNetwork()) Jni::tryRun(JavaClass::kLogin, "facebookLogin");
}

// Called directly, this and the other two share methods skip the network check that socialShare()
// makes first.
void CSocialShareDelegate::facebookShare(std::string_view title, std::string_view link, std::string_view text,
                                         std::string_view image) {
    Jni::tryRun(JavaClass::kShare, "facebookShare", title, link, text, image);
}

void CSocialShareDelegate::twitterShare(std::string_view title, std::string_view link, std::string_view text) {
    Jni::tryRun(JavaClass::kShare, "twitterShare", title, link, text);
}

void CSocialShareDelegate::systemShare(std::string_view title, std::string_view text, std::string_view image) {
    Jni::tryRun(JavaClass::kShare, "systemShare", title, text, image);
}

void CSocialShareDelegate::inviteFriend(std::string_view title, std::string_view text) {
    Jni::tryRun(JavaClass::kShare, "inviteFriend", title, text);
}

void CSocialShareDelegate::alert(std::string_view text) {
    Jni::tryRun(JavaClass::kShare, "alert", text);
}

void CSocialShareDelegate::doFeedback() {
    Jni::tryRun(JavaClass::kShare, "feedback");
}

void CSocialShareDelegate::doFeedbackForSong() {
    Jni::tryRun(JavaClass::kShare, "feedbackForSong");
}

// The callback runs before the session id is set, so code in it must use its argument and not the
// id in GameData. The fetch comes last because it is given no id of its own.
void CSocialShareDelegate::onLoginSuccess(const std::string& userId) {
    loginSuccessCallback(userId);
    GameData::getInstance()->setSessionUserId(userId);
    GameData::getInstance()->getAllUserData();
}

// JNI finds such a function by its name, which spells the Java package, class and method. Renaming
// any of these on one side only breaks the link.
void Java_cn_tonvale_toolkit_SocialShareLibrary_onShareSuccess(JNIEnv*, jclass) {
    CSocialShareDelegate::getInstance()->onShareSuccess();
}

void Java_cn_tonvale_toolkit_SocialShareLibrary_onLoginSuccess(JNIEnv* env, jclass, jstring userId) {
    CSocialShareDelegate::getInstance()->onLoginSuccess(Jni::toText(env, userId));
}

void Java_cn_tonvale_toolkit_SocialShareLibrary_onShareError(JNIEnv* env, jclass, jstring message) {
    CSocialShareDelegate::getInstance()->onShareError(Jni::toText(env, message));
}

void Java_cn_tonvale_toolkit_SocialShareLibrary_onInviteSuccess(JNIEnv*, jclass) {
    CSocialShareDelegate::getInstance()->onInviteSuccess();
}
