/*
 * Keeps classes as maps of C++ functions and carries calls both ways between them and the game.
 * Calls from the game reach run(), which can log them for takeCalls(). Calls into the game go
 * through callNative(), which opens a LocalFrame and copies the result with fromJava() before that
 * frame is popped.
 */
#include "java/JavaVm.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "java/JavaEnv.h"

namespace {

std::string describe(const Jni::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            if constexpr (fmt::is_formattable<decltype(held)>::value) return fmt::to_string(held);
            return "";
        },
        value);
}

}  // namespace

// The key is built before the method is moved, since it copies the name from it. Overloads with
// different parameter types are separate entries.
JavaClassDefinition& JavaClassDefinition::add(JavaMethod method, const Jni::Value& result) {
    std::pair key(method.name, Jni::signatureOf(method.parameters, result));
    mMethods[std::move(key)] = std::move(method);
    return *this;
}

void JavaClassDefinition::remove(const std::string& name) {
    std::erase_if(mMethods, [&](const auto& entry) { return entry.first.first == name; });
}

// The pointer survives later additions, because map entries do not move, but not a remove() of
// that name.
const JavaMethod* JavaClassDefinition::find(const std::string& name, const std::string& signature) const {
    const auto found = mMethods.find({name, signature});
    return found == mMethods.end() ? nullptr : &found->second;
}

JavaVm& JavaVm::get() {
    static auto* instance = new JavaVm;
    return *instance;
}

JavaVm::JavaVm() {
    Jni::setVm(JavaEnv::machine());
}

const JavaClassDefinition* JavaVm::find(const std::string& classPath) const {
    const auto found = mClasses.find(classPath);
    return found == mClasses.end() ? nullptr : &found->second;
}

Jni::Value JavaVm::run(const JavaMethod& method, const std::vector<Jni::Value>& args) {
    if (mRecording) {
        // Recorded before the body runs, so a call that the body makes in turn is listed after
        // this one.
        std::vector<std::string> texts(args.size());
        std::ranges::transform(args, texts.begin(), describe);
        mCalls.push_back(fmt::format("{}({})", method.name, fmt::join(texts, ", ")));
    }
    const auto body = method.body;  // It may redefine its own method.
    return body(args);
}

// Calls that do not match are dropped for good: with `vibrate(20)` and `exitRoom()` recorded,
// taking "vib" returns the first and leaves nothing.
std::vector<std::string> JavaVm::takeCalls(std::string_view prefix) {
    std::erase_if(mCalls, [&](const std::string& call) { return !call.starts_with(prefix); });
    return std::exchange(mCalls, {});
}

JavaVm::LocalFrame::LocalFrame() : env(Jni::env()) {
    env->PushLocalFrame(0);
}

JavaVm::LocalFrame::~LocalFrame() {
    env->PopLocalFrame(nullptr);
}

std::string JavaVm::fromJava(jstring text) {
    return Jni::toText(Jni::env(), text);
}

Jni::TextList JavaVm::fromJava(jobjectArray array) {
    JNIEnv* env = Jni::env();
    Jni::TextList texts;
    for (jsize i = 0; array && i < env->GetArrayLength(array); ++i) {
        texts.push_back(fromJava(static_cast<jstring>(env->GetObjectArrayElement(array, i))));
    }
    return texts;
}
