/*
 * Reads typed settings from the Java part, each getter through the Java method for its own type,
 * with the caller's default when the call yields no value.
 */
#include "myad/RemoteConfigLibrary.h"

#include "jni/Jni.h"

namespace {

/// A null key asks for the empty one rather than crossing as a null string.
std::string_view keyText(const char* key) {
    return key ? key : "";
}

}  // namespace

std::string RemoteConfigLibrary::getString(const char* key, std::string defaultValue) const {
    return Jni::tryCall<std::string>(mJavaClassName, "getString", keyText(key)).value_or(std::move(defaultValue));
}

bool RemoteConfigLibrary::getBoolean(const char* key, bool defaultValue) const {
    return Jni::tryCall<bool>(mJavaClassName, "getBoolean", keyText(key)).value_or(defaultValue);
}

// A Java long has 64 bits; C++ long has only 32 on 32-bit Android, hence the fixed-width type.
std::int64_t RemoteConfigLibrary::getLong(const char* key, std::int64_t defaultValue) const {
    return Jni::tryCall<std::int64_t>(mJavaClassName, "getLong", keyText(key)).value_or(defaultValue);
}

double RemoteConfigLibrary::getDouble(const char* key, double defaultValue) const {
    return Jni::tryCall<double>(mJavaClassName, "getDouble", keyText(key)).value_or(defaultValue);
}
