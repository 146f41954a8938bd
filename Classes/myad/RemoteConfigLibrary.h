// Typed values of the remote configuration, by key. Every read asks the Java part again; without its method, a read
// gives the caller's default unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "core/Ref.h"
#include "myad/JavaClasses.h"

class RemoteConfigLibrary : public Ref {
public:
    /// A null answer is an empty text, not the default.
    std::string getString(const char* key, std::string defaultValue) const;
    bool getBoolean(const char* key, bool defaultValue) const;
    std::int64_t getLong(const char* key, std::int64_t defaultValue) const;
    double getDouble(const char* key, double defaultValue) const;

private:
    std::string mJavaClassName = JavaClass::kRemoteConfig;
};
