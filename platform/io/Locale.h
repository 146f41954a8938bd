#pragma once

#include <string>
#include <string_view>

namespace Locale {

/// The device's language as a lower-case code such as "de". It is "en" until set, so that scripted runs are the same
/// on every machine.
const std::string& getLanguage();
/// Takes a locale name such as "de_AT.UTF-8".
void setLanguage(std::string_view locale);
/// Follows the environment's choice of the language of messages.
void useSystemLanguage();

}  // namespace Locale
