/*
 * Sends addresses through one gate, open(): a page still at its default gets its own toast, a
 * scheme outside the three allowed is logged and refused, and the rest go to gOpener. writeMail()
 * builds a mailto address and takes the same way. setOpener() replaces gOpener for all later
 * calls.
 */
#include "java/Links.h"

#include <SDL.h>

#include "app/StringTable.h"
#include "core/Log.h"
#include "io/Addresses.h"
#include "java/Toast.h"

namespace Links {
namespace {

bool openWithSystem(const std::string& url) {
    const char* driver = SDL_GetCurrentVideoDriver();
    // False for a missing or windowless driver makes open() end in its failure toast.
    const bool hasWindow = driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
    return hasWindow && SDL_OpenURL(url.c_str()) == 0;
}

Callback<bool(const std::string&)> gOpener = openWithSystem;

/// The string key of what stands in for a page that the settings leave unset; null for any other address.
const char* standInFor(const std::string& url) {
    // A default-constructed Addresses holds the defaults, so equality with one of them means that
    // the page was never configured.
    const Addresses unset;
    if (url == unset.privacyPage) return "desktop_no_privacy_page";
    if (url == unset.termsPage) return "desktop_no_terms_page";
    if (url == unset.surveyPage) return "desktop_no_survey_page";
    if (url == unset.storePage) return "desktop_no_store_page";
    return nullptr;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char byte : text) {
        // Works byte by byte: a space becomes %20 and a UTF-8 é becomes %C3%A9. The 0x80 test
        // keeps the locale from passing high bytes as letters.
        encoded += byte < 0x80 && std::isalnum(byte) ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

}  // namespace

void open(const std::string& url) {
    if (const char* key = standInFor(url)) return showToast(getLocalString(key));
    const bool allowed = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (allowed && gOpener(url)) return;
    Log::info("Links::open did not open {}", url);
    showToast(getLocalString("desktop_link_failed"));
}

void writeMail(const std::string& recipient, const std::string& subject) {
    if (recipient.empty()) return showToast(getLocalString("desktop_no_feedback_mail"));
    open(fmt::format("mailto:{}?subject={}", recipient, percentEncoded("Tonvale: " + subject)));
}

void setOpener(Callback<bool(const std::string&)> opener) {
    gOpener = std::move(opener);
}

}  // namespace Links
