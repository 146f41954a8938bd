/*
 * Stands in for a Java machine by filling the JNI function table with functions that work on plain
 * C++ objects. Code that asks machine() for its environment finds classes and static methods among
 * JavaVm's definitions, and its calls are unpacked by callStatic and run by JavaVm::run. Strings,
 * arrays and class references live in gObjects until the local frame around them is popped. The
 * objects, the frames and the exception flag are global and have no lock, so calls must not
 * overlap between threads.
 */
#include "java/JavaEnv.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "java/JavaVm.h"

namespace JavaEnv {
namespace {

/// What any reference points at. An object lives until its local frame is popped.
struct Object : _jobject {
    /// Of a class; null for the few of Java's own library.
    const JavaClassDefinition* definition = nullptr;
    /// Of a string.
    std::vector<jchar> units;
    /// Of an array or a list, which is its own iterator.
    std::vector<jobject> elements;
    // The place in the walk belongs to the list itself and is not reset by "iterator", so a list
    // can be walked once.
    std::size_t nextElement = 0;
};

// References are raw pointers to these elements. A deque leaves them in place when it grows or
// shrinks at its end, where a vector would move them.
std::deque<Object> gObjects;
// The size of gObjects at each open PushLocalFrame, innermost last.
std::vector<std::size_t> gFrameStarts;
bool gExceptionPending = false;

// The reference must be one that add made and whose frame is still open; null is not checked for.
Object& objectOf(jobject reference) {
    return *static_cast<Object*>(reference);
}

template <class Reference = jobject>
Reference add(Object object) {
    return static_cast<Reference>(static_cast<jobject>(&gObjects.emplace_back(std::move(object))));
}

// A class under "java/" is found even without a definition, and then has no static methods to
// offer. Any other unknown path returns null with an exception pending. Each lookup overwrites the
// flag, so a successful one clears an earlier failure.
jclass findClass(JNIEnv*, const char* path) {
    const JavaClassDefinition* definition = JavaVm::get().find(path);
    gExceptionPending = !definition && !std::string_view(path).starts_with("java/");
    return gExceptionPending ? nullptr : add<jclass>({.definition = definition});
}

// The id is the address of the JavaMethod itself, so a definition must stay where it is for as
// long as its ids are in use.
jmethodID findStaticMethod(JNIEnv*, jclass owner, const char* name, const char* signature) {
    const JavaClassDefinition* definition = objectOf(owner).definition;
    const JavaMethod* method = definition ? definition->find(name, signature) : nullptr;
    gExceptionPending = !method;
    return reinterpret_cast<jmethodID>(const_cast<JavaMethod*>(method));
}

// Only the kind of value that type holds matters, not the value: it tells which member of the
// jvalue union the caller filled. What is none of the numbers or bool is read as a string.
Jni::Value readArgument(JNIEnv* env, const Jni::Value& type, jvalue argument) {
    if (std::holds_alternative<bool>(type)) return argument.z != JNI_FALSE;
    if (std::holds_alternative<int>(type)) return argument.i;
    if (std::holds_alternative<std::int64_t>(type)) return argument.j;
    if (std::holds_alternative<float>(type)) return argument.f;
    if (std::holds_alternative<double>(type)) return argument.d;
    return Jni::toText(env, static_cast<jstring>(argument.l));
}

Jni::Value callStatic(JNIEnv* env, jmethodID id, const jvalue* arguments) {
    const auto& method = *reinterpret_cast<const JavaMethod*>(id);
    std::vector<Jni::Value> values;
    // The array carries no length, so the caller must pass one argument for each parameter, in the
    // declared order.
    for (const Jni::Value& type : method.parameters) values.push_back(readArgument(env, type, *arguments++));
    return JavaVm::get().run(method, values);
}

// Type is what the handler's result holds, where that differs from the JNI type: bool for
// jboolean, monostate for void. std::get throws if the method was called through the entry of
// another type.
template <class JavaType, class Type = JavaType>
JavaType callStaticFor(JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
    return static_cast<JavaType>(std::get<Type>(callStatic(env, id, arguments)));
}

jobject callStaticForObject(JNIEnv* env, jclass, jmethodID id, const jvalue* arguments) {
    const Jni::Value result = callStatic(env, id, arguments);
    if (const auto* text = std::get_if<std::string>(&result)) return Jni::newString(env, *text);
    return Jni::newStringArray(env, std::get<Jni::TextList>(result));
}

void addFramesAndExceptions(JNINativeInterface_& table) {
    table.PushLocalFrame = [](JNIEnv*, jint) -> jint {
        gFrameStarts.push_back(gObjects.size());
        return JNI_OK;
    };
    table.PopLocalFrame = [](JNIEnv*, jobject) -> jobject {
        // Destroys all that was made since the matching push: with 5 objects at the push and 3
        // made after it, the size goes from 8 back to 5. The result argument is ignored, so no
        // object outlives its frame this way.
        gObjects.resize(gFrameStarts.back());
        gFrameStarts.pop_back();
        return nullptr;
    };
    // Objects go only from the end, a frame at a time, so a single one is not released early.
    table.DeleteLocalRef = [](JNIEnv*, jobject) {};
    table.ExceptionCheck = [](JNIEnv*) -> jboolean { return gExceptionPending; };
    table.ExceptionClear = [](JNIEnv*) { gExceptionPending = false; };
}

void addStaticCalls(JNINativeInterface_& table) {
    table.FindClass = findClass;
    table.GetStaticMethodID = findStaticMethod;
    table.CallStaticVoidMethodA = callStaticFor<void, std::monostate>;
    table.CallStaticBooleanMethodA = callStaticFor<jboolean, bool>;
    table.CallStaticIntMethodA = callStaticFor<jint>;
    table.CallStaticLongMethodA = callStaticFor<jlong>;
    table.CallStaticFloatMethodA = callStaticFor<jfloat>;
    table.CallStaticDoubleMethodA = callStaticFor<jdouble>;
    table.CallStaticObjectMethodA = callStaticForObject;
}

void addStrings(JNINativeInterface_& table) {
    table.NewString = [](JNIEnv*, const jchar* units, jsize length) {
        return add<jstring>({.units = {units, units + length}});
    };
    table.GetStringLength = [](JNIEnv*, jstring text) { return static_cast<jsize>(objectOf(text).units.size()); };
    // The range is not checked: start + length must stay within the string.
    table.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* target) {
        std::copy_n(objectOf(text).units.begin() + start, length, target);
    };
}

void addArrays(JNINativeInterface_& table) {
    table.NewObjectArray = [](JNIEnv*, jsize length, jclass, jobject initial) {
        return add<jobjectArray>({.elements = std::vector<jobject>(length, initial)});
    };
    table.GetArrayLength = [](JNIEnv*, jarray array) { return static_cast<jsize>(objectOf(array).elements.size()); };
    // An index out of range throws std::out_of_range here rather than leaving a Java exception
    // pending.
    table.GetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize i) { return objectOf(array).elements.at(i); };
    table.SetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize i, jobject element) {
        objectOf(array).elements.at(i) = element;
    };
}

/// The only instance methods are those that walk a list.
void addIteration(JNINativeInterface_& table) {
    // The addresses of these entries serve as method ids, so the array has to be static.
    static JavaMethod methods[] = {{"iterator"}, {"hasNext"}, {"next"}};
    table.GetMethodID = [](JNIEnv*, jclass, const char* name, const char*) {
        JavaMethod* found = std::ranges::find(methods, name, &JavaMethod::name);
        gExceptionPending = found == std::end(methods);
        return gExceptionPending ? nullptr : reinterpret_cast<jmethodID>(found);
    };
    // The id is not looked at, as "hasNext" is the only one of the three that returns a boolean.
    table.CallBooleanMethodA = [](JNIEnv*, jobject list, jmethodID, const jvalue*) -> jboolean {
        return objectOf(list).nextElement < objectOf(list).elements.size();
    };
    table.CallObjectMethodA = [](JNIEnv*, jobject list, jmethodID id, const jvalue*) {
        if (reinterpret_cast<JavaMethod*>(id)->name == "iterator") return list;
        // With two elements, "next" gives elements 0 and 1 and leaves nextElement at 2, at which
        // "hasNext" turns false.
        return objectOf(list).elements.at(objectOf(list).nextElement++);
    };
}

JNIEnv* environment() {
    static const JNINativeInterface_ table = [] {
        // Entries that no function fills stay null, so a JNI function that the game starts to use
        // must first be added here.
        JNINativeInterface_ filled{};
        for (auto fill : {addFramesAndExceptions, addStaticCalls, addStrings, addArrays, addIteration}) fill(filled);
        return filled;
    }();
    static JNIEnv env{&table};
    return &env;
}

}  // namespace

JavaVM* machine() {
    static const JNIInvokeInterface_ table{.GetEnv = [](JavaVM*, void** env, jint) -> jint {
        *env = environment();
        return JNI_OK;
    }};
    static JavaVM vm{&table};
    return &vm;
}

}  // namespace JavaEnv
