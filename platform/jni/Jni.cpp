/*
 * Turns C++ values into a JNI signature and arguments, calls the static Java method and turns its
 * result back. invoke runs the steps in order: signature, environment, local frame, lookup,
 * arguments, call, exception check. The type held by `result` chooses both the return code in the
 * signature and the JNI function that Caller uses, so the two agree. The caller's result is
 * replaced only after the exception check.
 */
#include "jni/Jni.h"

#include "core/Log.h"

namespace Jni {
namespace {

JavaVM* gVm = nullptr;

/// In the order of Value's alternatives.
constexpr const char* kTypeCodes[] = {"V", "Z", "I", "J", "F", "D", "Ljava/lang/String;", "Ljava/util/List;"};

/// Releases the local references that were made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : mEnv(env), mPushed(env->PushLocalFrame(kCapacity) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Popping without a frame of its own would release references that belong to the caller.
        if (mPushed) mEnv->PopLocalFrame(nullptr);
    }

private:
    static constexpr jint kCapacity = 16;

    JNIEnv* mEnv;
    bool mPushed;
};

// While an exception is pending, most JNI functions must not be called, and one left behind would
// be thrown on the return to Java.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

struct StaticMethod {
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

StaticMethod findMethod(JNIEnv* env, const std::string& classPath, const std::string& name,
                        const std::string& signature) {
    StaticMethod method{env->FindClass(classPath.c_str())};
    if (method.owner) method.id = env->GetStaticMethodID(method.owner, name.c_str(), signature.c_str());
    // A failed lookup of either kind leaves an exception pending. It is cleared here, and the
    // caller sees a null id instead.
    return clearException(env) ? StaticMethod{} : method;
}

// jvalue is a union, so the member filled must be the one the signature names. New strings are
// local references, which invoke's frame releases. A type without a branch, such as TextList,
// passes as null.
jvalue toJava(JNIEnv* env, const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    if (const auto* number = std::get_if<std::int64_t>(&value)) return {.j = *number};
    if (const auto* number = std::get_if<float>(&value)) return {.f = *number};
    if (const auto* number = std::get_if<double>(&value)) return {.d = *number};
    if (const auto* text = std::get_if<std::string>(&value)) return {.l = newString(env, *text)};
    return {.l = nullptr};
}

/// Stops at an exception, which it leaves pending.
TextList readList(JNIEnv* env, jobject list) {
    if (!list) return {};
    const jclass iteratorClass = env->FindClass("java/util/Iterator");
    const jmethodID hasNext = env->GetMethodID(iteratorClass, "hasNext", "()Z");
    const jmethodID next = env->GetMethodID(iteratorClass, "next", "()Ljava/lang/Object;");
    const jmethodID iterate = env->GetMethodID(env->FindClass("java/util/List"), "iterator", "()Ljava/util/Iterator;");

    TextList texts;
    const jobject iterator = env->CallObjectMethodA(list, iterate, nullptr);
    // The first check covers a throw in iterator(), which leaves no iterator to ask; the last
    // covers one in hasNext().
    while (!env->ExceptionCheck() && env->CallBooleanMethodA(iterator, hasNext, nullptr) && !env->ExceptionCheck()) {
        const jobject element = env->CallObjectMethodA(iterator, next, nullptr);
        if (env->ExceptionCheck()) break;
        texts.push_back(toText(env, static_cast<jstring>(element)));
        // Released on each round, so a long list does not pile up references in the frame.
        env->DeleteLocalRef(element);
    }
    return texts;
}

/// Makes the call that suits the type of the visited value.
struct Caller {
    Value operator()(std::monostate nothing) const {
        env->CallStaticVoidMethodA(method.owner, method.id, args);
        return nothing;
    }
    Value operator()(bool) const { return env->CallStaticBooleanMethodA(method.owner, method.id, args) != JNI_FALSE; }
    Value operator()(int) const { return env->CallStaticIntMethodA(method.owner, method.id, args); }
    Value operator()(std::int64_t) const { return env->CallStaticLongMethodA(method.owner, method.id, args); }
    Value operator()(float) const { return env->CallStaticFloatMethodA(method.owner, method.id, args); }
    Value operator()(double) const { return env->CallStaticDoubleMethodA(method.owner, method.id, args); }
    Value operator()(const std::string&) const { return toText(env, static_cast<jstring>(callForObject())); }
    Value operator()(const TextList&) const { return readList(env, callForObject()); }

    jobject callForObject() const {
        const jobject object = env->CallStaticObjectMethodA(method.owner, method.id, args);
        // After a throw the returned object means nothing. With null, toText and readList return
        // empty without calling JNI while the exception is pending.
        return env->ExceptionCheck() ? nullptr : object;
    }

    JNIEnv* env;
    StaticMethod method;
    const jvalue* args;
};

}  // namespace

void setVm(JavaVM* vm) {
    gVm = vm;
}

JNIEnv* env() {
    void* found = nullptr;
    // GetEnv does not attach the thread: one unknown to the machine gets null, which invoke then
    // treats as a missing method.
    return gVm && gVm->GetEnv(&found, JNI_VERSION_1_6) == JNI_OK ? static_cast<JNIEnv*>(found) : nullptr;
}

// An int and a text with a bool result give "(ILjava/lang/String;)Z".
std::string signatureOf(const std::vector<Value>& arguments, const Value& result) {
    std::string signature = "(";
    for (const Value& argument : arguments) signature += kTypeCodes[argument.index()];
    return signature + ")" + kTypeCodes[result.index()];
}

bool invoke(std::string_view classPath, std::string_view name, const std::vector<Value>& arguments, Value& result,
            IfMissing ifMissing) {
    const std::string signature = signatureOf(arguments, result);
    JNIEnv* jni = env();
    // Lives until invoke returns, so the class, the argument strings and the returned object stay
    // valid through the call. By then the answer is a plain C++ value.
    std::optional<LocalFrame> frame;
    StaticMethod method;
    if (jni) {
        frame.emplace(jni);
        method = findMethod(jni, std::string(classPath), std::string(name), signature);
    }
    if (!method.id) {
        if (ifMissing == IfMissing::Log) Log::error("Jni::call no method {}.{}{}", classPath, name, signature);
        return false;
    }

    std::vector<jvalue> args;
    for (const Value& argument : arguments) args.push_back(toJava(jni, argument));
    // Only the alternative that `result` holds matters here; its old value is ignored.
    Value answer = std::visit(Caller{jni, method, args.data()}, result);
    if (clearException(jni)) {
        Log::error("Jni::call exception in {}.{}{}", classPath, name, signature);
        return false;
    }
    result = std::move(answer);
    return true;
}

}  // namespace Jni

// The machine calls this as it loads the library. The version returned is the one env() asks for.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    Jni::setVm(vm);
    return JNI_VERSION_1_6;
}
