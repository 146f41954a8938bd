/*
 * Forwards events and user properties to the Java methods of the same names, with the arguments
 * unchanged, through one instance made on first use.
 */
#include "myad/FirebaseAnalyticsService.h"

#include "jni/Jni.h"
#include "myad/JavaClasses.h"

FirebaseAnalyticsService* FirebaseAnalyticsService::getInstance() {
    // Never deleted, so it can still be called while static objects are being destroyed at exit.
    static auto* instance = new FirebaseAnalyticsService;
    return instance;
}

void FirebaseAnalyticsService::trackEvent(std::string_view event) {
    Jni::call(JavaClass::kAnalytics, "trackEvent", event);
}

void FirebaseAnalyticsService::trackSingleEvent(std::string_view event, std::string_view parameter,
                                                std::string_view value) {
    Jni::call(JavaClass::kAnalytics, "trackSingleEvent", event, parameter, value);
}

// For a = 1 and b = 2 the caller passes "a;b" and "1;2". Both go over as they are, so a single
// value must not contain a ';'.
void FirebaseAnalyticsService::trackMultiEvent(std::string_view event, std::string_view names,
                                               std::string_view values) {
    Jni::call(JavaClass::kAnalytics, "trackMultiEvent", event, names, values);
}

void FirebaseAnalyticsService::setUserProperty(std::string_view name, std::string_view value) {
    Jni::call(JavaClass::kAnalytics, "setUserProperty", name, value);
}

void FirebaseAnalyticsService::trackAdRewardClick(std::string_view placement) {
    Jni::call(JavaClass::kAnalytics, "trackAdRewardClick", placement);
}
