/*
 * Answers the game's questions about the device and the app from the settings, the environment and
 * the kernel, and passes its requests on to the links, the toast, the store and the log.
 * defineDevice registers the handlers with JavaVm, and they run later, when the game calls them.
 * Answers registered with constant are fixed at that moment, while those registered with method
 * are worked out at each call.
 */
#include <sys/sysinfo.h>

#include "Settings.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "io/Addresses.h"
#include "io/Store.h"
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "java/Links.h"
#include "java/Toast.h"
#include "myad/JavaClasses.h"
#include "myad/JavaExports.h"

namespace {

using std::string;

// The amount is counted in units of mem_unit bytes, and the shift applies to the whole product:
// 2,097,152 units of 4096 bytes give 8192. The struct starts zeroed, so a failed sysinfo call
// yields 0.
std::int64_t megabytes(__kernel_ulong_t sysinfo::*amount) {
    struct sysinfo memory {};
    sysinfo(&memory);
    return static_cast<std::int64_t>(memory.*amount) * memory.mem_unit >> 20;
}

/// "AT" of the locale "de_AT.UTF-8"; empty when the environment names none.
string country() {
    // The order is the one in which the C library ranks these variables, but a value without an
    // underscore is passed over: LC_ALL=C with LANG=de_AT.UTF-8 still gives "AT".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const string locale = value ? value : "";
        if (const auto mark = locale.find('_'); mark != string::npos) return locale.substr(mark + 1, 2);
    }
    return "";
}

// The mail handler keeps its own copy of the address, as it may run after settings has gone. The
// time zone is in seconds east of UTC, so UTC+1 gives 3600.
void defineFunctions(const Settings& settings) {
    JavaVm::get()
        .define(JavaClass::kFunctions)
        .method("alert", showToast)
        .method("openWebUrl", Links::open)
        .method("doOpenStoreUrl", Links::open)
        .method("doRate", [] { Links::open(Addresses::get().storePage); })
        .method("doSendEmail", [to = settings.feedbackMail](int, string topic) { Links::writeMail(to, topic); })
        .method("deleteUserDefault",
                [] {
                    Store::wipe();
                    Log::eraseFile();
                })
        .method("getGmtTimeZone", [] { return static_cast<int>(Clock::localNow().tm_gmtoff); })
        .method("getCurrentCountry", country)
        .method("getCountryCodeByIpWho", country)
        .constant("isGDPRCountry", settings.consentCountry)
        .constant("getChannel", settings.channel)
        .constant("getPackageInfo", "tonvale")
        .constant("getCurVersionName", TONVALE_VERSION)
        .constant("GetReleaseVersion", TONVALE_VERSION)
        .constant("getCDNParamList", Jni::TextList{"User-Agent: Tonvale/" TONVALE_VERSION})
        .constant("isNetworkConnected", true)
        .constant("getIsADMOBScreenOut", false)
        .constant("isDebugMode", false)
        .constant("useRemoteSongList", false)
        .constant("getSongList", "")
        .method("copyToPhoto", [](string, string) { return false; })
        .method("copyToPhoto", [](string, string, bool) { return false; })
        .ignore<string, string, string>("doShareImage")
        .ignore<int>("doShake")
        .ignore<int>("addNoticfy");
}

}  // namespace

void JavaPart::defineDevice(const Settings& settings) {
    defineFunctions(settings);
    JavaVm& vm = JavaVm::get();
    vm.define(JavaClass::kDevice)
        .method("getTotalMemory", [] { return megabytes(&sysinfo::totalram); })
        .method("getMemoryFree", [] { return megabytes(&sysinfo::freeram); });
    vm.define(JavaClass::kActivity).ignore("hideSplashCover").constant("isKITKAT", false);
    vm.define(JavaClass::kHelper).ignore<int>("setTouchIndex");
    // Nothing is preloaded, so startPreload reports completion before it returns.
    vm.define(JavaClass::kNotePlayer)
        .method("startPreload",
                [] { JavaVm::get().callNative(Java_cn_tonvale_toolkit_SoundNotePlayer_onPreloadCompleted); })
        .ignore<string>("playSoundsInMix")
        .ignore<string, string>("playTwoSoundsInMix")
        .ignore("stopAll");
}
