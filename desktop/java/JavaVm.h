// Stands in for a Java machine: a JNIEnv whose classes are C++ functions. It serves the main thread only, and the part
// of JNI that jni/Jni.h uses. A method's signature follows from its parameter and result types:
//
//     JavaVm::get().define("cn/tonvale/toolkit/DeviceLibrary")
//         .method("vibrate", [](int millis) { ... })
//         .constant("isTablet", false)
//         .ignore<std::string>("setTitle");
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "jni/Jni.h"

struct JavaMethod {
    std::string name;
    /// Only their types count.
    std::vector<Jni::Value> parameters;
    std::function<Jni::Value(const std::vector<Jni::Value>&)> body;
};

class JavaClassDefinition {
public:
    /// Adds the method, or replaces the one of that name and signature.
    template <class F>
    JavaClassDefinition& method(const std::string& name, F body) {
        return add(name, std::function(std::move(body)));
    }
    template <class T>
    JavaClassDefinition& constant(const std::string& name, T value) {
        return method(name, [value] { return value; });
    }
    JavaClassDefinition& constant(const std::string& name, const char* text) {
        return constant(name, std::string(text));
    }
    /// A void method that does nothing.
    template <class... Parameters>
    JavaClassDefinition& ignore(const std::string& name) {
        return method(name, [](Parameters...) {});
    }
    /// Removes every method of that name.
    void remove(const std::string& name);

    const JavaMethod* find(const std::string& name, const std::string& signature) const;

private:
    template <class Result, class... Parameters>
    JavaClassDefinition& add(const std::string& name, std::function<Result(Parameters...)> body) {
        using Answer = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        auto unpack = [body]<std::size_t... I>(const std::vector<Jni::Value>& args, std::index_sequence<I...>) {
            if constexpr (std::is_void_v<Result>) {
                body(std::get<std::decay_t<Parameters>>(args[I])...);
                return Answer();
            } else {
                return body(std::get<std::decay_t<Parameters>>(args[I])...);
            }
        };
        return add({name,
                    {Jni::toValue(std::decay_t<Parameters>())...},
                    [unpack](const std::vector<Jni::Value>& args) {
                        return Jni::toValue(unpack(args, std::index_sequence_for<Parameters...>()));
                    }},
                   Jni::toValue(Answer()));
    }
    JavaClassDefinition& add(JavaMethod method, const Jni::Value& result);

    /// By name and signature.
    std::map<std::pair<std::string, std::string>, JavaMethod> mMethods;
};

class JavaVm {
public:
    /// The first use makes this the machine that the game calls.
    static JavaVm& get();

    /// The class of that path, new or not.
    JavaClassDefinition& define(const std::string& classPath) { return mClasses[classPath]; }
    const JavaClassDefinition* find(const std::string& classPath) const;

    /// Calls one of the game's exported functions, as Java would. Texts go in as strings; a returned string comes
    /// back as text, an array of strings as a list.
    template <class Result, class Receiver, class... Parameters, class... Args>
    auto callNative(Result (*function)(JNIEnv*, Receiver, Parameters...), const Args&... args) {
        const LocalFrame frame;
        if constexpr (std::is_void_v<Result>) {
            function(frame.env, nullptr, toJava<Parameters>(args)...);
        } else {
            return fromJava(function(frame.env, nullptr, toJava<Parameters>(args)...));
        }
    }

    /// From now on keeps every call for takeCalls().
    void record() { mRecording = true; }
    /// The calls since the last take, as `trackSingleEvent(Open, Scenario, COIN)`; with `prefix`, only those that
    /// start with it.
    std::vector<std::string> takeCalls(std::string_view prefix = "");

    /// Where the environment runs a static method.
    Jni::Value run(const JavaMethod& method, const std::vector<Jni::Value>& args);

private:
    struct LocalFrame {
        LocalFrame();
        ~LocalFrame();
        JNIEnv* env;
    };

    JavaVm();

    template <class Parameter, class T>
    static Parameter toJava(const T& argument) {
        if constexpr (std::is_same_v<Parameter, jstring> && !std::is_null_pointer_v<T>) {
            return Jni::newString(Jni::env(), argument);
        } else {
            return argument;
        }
    }
    static std::string fromJava(jstring text);
    static Jni::TextList fromJava(jobjectArray array);

    std::map<std::string, JavaClassDefinition> mClasses;
    std::vector<std::string> mCalls;
    bool mRecording = false;
};
