/*
 * Keeps one language code for the process, cut from a locale name or an environment variable.
 */
#include "io/Locale.h"

#include <cstdlib>

namespace {
std::string gLanguage = "en";
}

const std::string& Locale::getLanguage() {
    return gLanguage;
}

void Locale::setLanguage(std::string_view locale) {
    // Without a separator find_first_of gives npos, and substr keeps the whole name.
    gLanguage = locale.substr(0, locale.find_first_of("_-.@:"));
}

void Locale::useSystemLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return setLanguage(value);
    }
}
