// Calls of static methods of the application's Java part.
//  - The signature follows from the C++ types: bool Z, int I, int64_t J, float F, double D, any text a String, and
//    as a result also void and TextList (a java.util.List of strings).
//  - Every call looks its class and method up anew and leaves no local reference or pending exception behind.
//  - Text is UTF-8 on this side; malformed text crosses with U+FFFD in place of the bad bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <jni.h>

namespace Jni {

using TextList = std::vector<std::string>;
/// Anything that crosses the bridge; monostate stands for void.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, TextList>;

/// Until there is a machine, every method is missing.
void setVm(JavaVM* vm);
/// The calling thread's environment, or null.
JNIEnv* env();

/// A null string reads as empty.
std::string toText(JNIEnv* env, jstring text);
jstring newString(JNIEnv* env, std::string_view text);
jobjectArray newStringArray(JNIEnv* env, const TextList& texts);

/// Only the types of the values count.
std::string signatureOf(const std::vector<Value>& arguments, const Value& result);

enum class IfMissing { Log, KeepQuiet };

/// Replaces `result`, whose type is the one asked for. False, and no change, when the method is missing or throws.
bool invoke(std::string_view classPath, std::string_view name, const std::vector<Value>& arguments, Value& result,
            IfMissing ifMissing);

template <class T>
Value toValue(const T& argument) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(argument);
    } else {
        return Value(std::in_place_type<T>, argument);
    }
}

/// A missing method is logged and gives false, 0 or nothing.
template <class Result = void, class... Args>
Result call(std::string_view classPath, std::string_view name, const Args&... args) {
    Value result(std::in_place_type<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>);
    invoke(classPath, name, {toValue(args)...}, result, IfMissing::Log);
    if constexpr (!std::is_void_v<Result>) return std::get<Result>(std::move(result));
}

/// For a method that may well be missing, where the caller has a default of its own.
template <class Result, class... Args>
std::optional<Result> tryCall(std::string_view classPath, std::string_view name, const Args&... args) {
    Value result(std::in_place_type<Result>);
    if (!invoke(classPath, name, {toValue(args)...}, result, IfMissing::KeepQuiet)) return std::nullopt;
    return std::get<Result>(std::move(result));
}

/// tryCall for a void method; true when it ran.
template <class... Args>
bool tryRun(std::string_view classPath, std::string_view name, const Args&... args) {
    return tryCall<std::monostate>(classPath, name, args...).has_value();
}

}  // namespace Jni
