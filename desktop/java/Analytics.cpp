// Events go to the log and nowhere else.
#include "core/Log.h"
#include "java/JavaPart.h"
#include "java/JavaVm.h"
#include "myad/JavaClasses.h"

namespace {

// Names and values are printed as they come, without pairing them up, which is why single and
// multiple events can share this. setUserProperty("level", "3") passes "user" as the event and
// logs "analytics: user level=3".
void logEvent(const std::string& event, const std::string& names, const std::string& values) {
    Log::info("analytics: {} {}={}", event, names, values);
}

}  // namespace

void JavaPart::defineAnalytics() {
    JavaVm::get()
        .define(JavaClass::kAnalytics)
        .method("trackEvent", [](std::string event) { Log::info("analytics: {}", event); })
        .method("trackSingleEvent", logEvent)
        .method("trackMultiEvent", logEvent)
        .method("setUserProperty", [](std::string name, std::string value) { logEvent("user", name, value); })
        .method("trackAdRewardClick", [](std::string placement) { logEvent("video", "placement", placement); });
}
