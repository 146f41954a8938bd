/*
 * Holds the functions that Java calls: two add gold or diamonds and announce it, and the rest
 * serve the downloader with header lines, the current song and a way to send analytics. They keep
 * no state of their own and work on the singletons.
 */
#include "myad/FunctionLibrary.h"

#include "app/Names.h"
#include "core/Actor.h"
#include "jni/Jni.h"
#include "myad/FirebaseAnalyticsService.h"
#include "myad/JavaExports.h"
#include "network/HttpDownLoadingHelper.h"
#include "player/GameData.h"

void Java_cn_tonvale_toolkit_FunctionLibrary_addGoldNum(JNIEnv*, jclass, jint amount) {
    GameData* data = GameData::getInstance();
    // The sum is made in 64 bits, so 2147483647 + 1 gives 2147483648 instead of overflowing an
    // int. The notification follows the change, so listeners read the amount after it.
    data->setGoldNum(std::int64_t{data->getGoldNum()} + amount);
    postNotification(notice::kGoldUp);
}

void Java_cn_tonvale_toolkit_FunctionLibrary_addDiamondNum(JNIEnv*, jclass, jint amount) {
    GameData* data = GameData::getInstance();
    data->setDiamondNum(std::int64_t{data->getDiamondNum()} + amount);
    postNotification(notice::kDiamondUp);
}

// These are the same lines that getResFromCDN() sends, so both ways of downloading present the
// same headers.
jobjectArray Java_cn_tonvale_platform_Downloader_getRequestHeaders(JNIEnv* env, jclass) {
    return Jni::newStringArray(env, FunctionLibrary::getInstance()->getCDNParamList());
}

jobjectArray Java_cn_tonvale_platform_Downloader_getCurrentDownload(JNIEnv* env, jclass) {
    const std::string& name = HttpDownLoadingHelper::getInstance()->getMusicNameString();
    const bool fromResultPage = GameData::getInstance()->getIsInGameOverLayerDownloadSong();
    // The order is fixed, first the name and then the flag. The flag goes as text because the
    // array holds only strings.
    return Jni::newStringArray(env, {name, fromResultPage ? "true" : "false"});
}

void Java_cn_tonvale_platform_Downloader_trackMultiEvent(JNIEnv* env, jclass, jstring event, jstring names,
                                                         jstring values) {
    analytics().trackMultiEvent(Jni::toText(env, event), Jni::toText(env, names), Jni::toText(env, values));
}
