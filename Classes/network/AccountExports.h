// The native methods through which the Java part answers the account client. Each runs on its caller's thread.
#pragma once

#include <jni.h>

extern "C" {

// Declares entry points that JNI can look up by name: each symbol spells out the package, the
// class and the method, so renaming one side alone breaks the link. C linkage keeps the compiler
// from mangling these names. The jclass parameter stands for a static Java method. Every operation
// has a success and a fail function, and only the successes of login and logout bring a document.
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onInitDataSuccess(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onInitDataFail(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoSuccess(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onSavePlayerInfoFail(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerSuccess(JNIEnv*, jclass, jstring document);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLoginServerFail(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerSuccess(JNIEnv*, jclass, jstring document);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onLogoutServerFail(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountSuccess(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_WrenloftClientLibrary_onDeleteAccountFail(JNIEnv*, jclass);
}
