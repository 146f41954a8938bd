#include "JvmTest.h"

/// The JVM handles its own faults, and never frees what it needs until exit.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

/// Makes System.loadLibrary("tonvale") mean this program.
extern "C" JNIEXPORT jint JNI_OnLoad_tonvale(JavaVM* vm, void* reserved) {
    JNI_OnLoad(vm, reserved);
    return JNI_VERSION_1_8;
}

void JvmTest::SetUpTestSuite() {
    if (Jni::env()) return;
    char check[] = "-Xcheck:jni";
    char classPath[] = "-Djava.class.path=" JAVA_CLASS_PATH;
    char interpretOnly[] = "-Xint";
    JavaVMOption options[] = {{check}, {classPath}, {interpretOnly}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
    ASSERT_NE(env->FindClass(kProbe), nullptr);
    ASSERT_EQ(Jni::env(), env) << "loading the library did not reach JNI_OnLoad";
}
