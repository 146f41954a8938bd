// The native methods through which the Java part reports swipes from the screen's edges.
#pragma once

#include <jni.h>

extern "C" {

JNIEXPORT void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeTopToBottom(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeBottomToTop(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeRightToLeft(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_EdgeSwipeLibrary_onEdgeSwipeLeftToRight(JNIEnv*, jclass);
}
