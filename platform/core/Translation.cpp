/*
 * Passes texts that begin with "@" through one lookup, shared by the whole program and empty until
 * setLookup() gives it.
 */
#include "core/Translation.h"

namespace {
Callback<std::string(const std::string&)> gLookup;
}

void Translation::setLookup(Callback<std::string(const std::string& key)> lookup) {
    gLookup = std::move(lookup);
}

std::string Translation::resolve(std::string_view text) {
    if (!text.starts_with('@')) return std::string(text);
    const std::string key(text.substr(1));
    return gLookup ? gLookup(key) : key;
}
