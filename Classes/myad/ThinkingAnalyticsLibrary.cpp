/*
 * Draws an A/B bucket once, keeps it in Store and gives its version name to C++ callers and,
 * through the native method, to the Java part.
 */
#include "myad/ThinkingAnalyticsLibrary.h"

#include "core/Random.h"
#include "io/Store.h"
#include "jni/Jni.h"
#include "myad/JavaExports.h"

namespace {

constexpr char kBucketKey[] = "ab_test";
constexpr int kNoBucket = -1;

}  // namespace

ThinkingAnalyticsLibrary* ThinkingAnalyticsLibrary::getInstance() {
    static auto* instance = new ThinkingAnalyticsLibrary;
    return instance;
}

// The thirds are nearly equal: of the draws 1 to 300, 99 give bucket 2, 100 give bucket 1 and 101
// give bucket 0. A draw of 200 already falls into bucket 0.
int ThinkingAnalyticsLibrary::bucketOfDraw(int draw) {
    return draw < 100 ? 2 : draw < 200 ? 1 : 0;
}

std::string ThinkingAnalyticsLibrary::getAbTestVersion() {
    int bucket = Store::getInt(kBucketKey, kNoBucket);
    // The marker -1 cannot be mistaken for a drawn bucket, as those are 0 to 2.
    if (bucket == kNoBucket) {
        bucket = bucketOfDraw(Random::between(1, 300));
        Store::setInt(kBucketKey, bucket);
    }
    return bucket == 0 ? "09_song_1" : bucket == 1 ? "09_song_2" : "09_song_3";
}

jstring Java_cn_tonvale_toolkit_ThinkingAnalyticsLibrary_getAbTestVersion(JNIEnv* env, jclass) {
    return Jni::newString(env, ThinkingAnalyticsLibrary::getAbTestVersion());
}
