#pragma once

#include <string>

/// The servers and pages that the game knows; the shell fills in its settings before launch. The defaults lie under
/// ".invalid", which never resolves: the shell answers for those itself (see Http::serveLocally).
struct Addresses {
    static Addresses& get();

    // Base addresses, which end with a slash.
    std::string contentServer = "https://content.invalid/";
    std::string timeService = "https://time.invalid/";
    std::string cloudSave = "http://cloud.invalid:8888/";

    std::string privacyPage = "https://pages.invalid/privacy";
    std::string termsPage = "https://pages.invalid/terms";
    std::string surveyPage = "https://pages.invalid/survey";
    std::string storePage = "https://pages.invalid/store";

    /// What to GET for the current time.
    std::string timeRequest() const { return timeService + "rest/api3.do?api=mtop.common.getTimestamp"; }
};
