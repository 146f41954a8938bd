// The native methods through which the Java part reaches the game. Each runs on its caller's thread.
#pragma once

#include <jni.h>

extern "C" {

// JNI finds a native method by its symbol: "Java_", then package, class and method joined by
// underscores. C linkage keeps the name unmangled, so renaming either side alone breaks the
// binding. The jclass parameter means that the Java method is static.
JNIEXPORT jstring Java_cn_tonvale_toolkit_ThinkingAnalyticsLibrary_getAbTestVersion(JNIEnv*, jclass);

// A jint is a signed 32-bit number, so the type itself does not rule out negative amounts.
JNIEXPORT void Java_cn_tonvale_toolkit_FunctionLibrary_addGoldNum(JNIEnv*, jclass, jint amount);
JNIEXPORT void Java_cn_tonvale_toolkit_FunctionLibrary_addDiamondNum(JNIEnv*, jclass, jint amount);

JNIEXPORT jobjectArray Java_cn_tonvale_platform_Downloader_getRequestHeaders(JNIEnv*, jclass);
/// The audio file's name, and "true" when the result page asked for it.
JNIEXPORT jobjectArray Java_cn_tonvale_platform_Downloader_getCurrentDownload(JNIEnv*, jclass);
// The three jstring parameters are local references, valid only until the call returns; text
// needed later has to be copied.
JNIEXPORT void Java_cn_tonvale_platform_Downloader_trackMultiEvent(JNIEnv*, jclass, jstring event, jstring names,
                                                                   jstring values);

JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onBannerShow(JNIEnv*, jclass);
// Ends the interstitial that doShowFullAd started: the stored callback runs, the banner state is
// sent again and app-open ads are allowed again.
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onInterstitialClosed(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdViewed(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdCanceled(JNIEnv*, jclass);
// Besides running its slot, this posts a notification, so screens can react without having stored
// a callback.
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onRewardedAdLoadedFinish(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdViewed(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onVideoFullAdCanceled(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onAppOpenAdsCompleted(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_AdmobLibrary_onNativeAppOpenAdsClose(JNIEnv*, jclass);

JNIEXPORT void Java_cn_tonvale_toolkit_SoundNotePlayer_onPreloadCompleted(JNIEnv*, jclass);

JNIEXPORT void Java_cn_tonvale_toolkit_SocialShareLibrary_onShareSuccess(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_SocialShareLibrary_onLoginSuccess(JNIEnv*, jclass, jstring userId);
JNIEXPORT void Java_cn_tonvale_toolkit_SocialShareLibrary_onShareError(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_cn_tonvale_toolkit_SocialShareLibrary_onInviteSuccess(JNIEnv*, jclass);

// A jboolean is an unsigned 8-bit number; passed on as a bool, any value but zero counts as true.
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameServiceConnected(JNIEnv*, jclass,
                                                                                     jboolean connected);
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onRoomCreationFinished(JNIEnv*, jclass, jboolean created);
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onRoomLeaveFinished(JNIEnv*, jclass, jboolean left);
/// Nothing happens when either text is null.
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentJoined(JNIEnv*, jclass, jstring name,
                                                                               jstring avatar);
// Ends in the same GameStart as a start message from the opponent, so the stored callback can be
// reached by either route.
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameStarted(JNIEnv*, jclass, jint value);
// A received message of type 2 has the same effect as this report.
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onOpponentLeft(JNIEnv*, jclass);
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onMyLeft(JNIEnv*, jclass);
// A null message is ignored. Otherwise the type inside the text decides whether it starts the
// game, reports a departure or goes to the message callback.
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onGameMessageReceived(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_cn_tonvale_toolkit_MultiplayerGameService_onBattleLeaderboardSynced(JNIEnv*, jclass, jstring board,
                                                                                        jint first, jint second);
}
