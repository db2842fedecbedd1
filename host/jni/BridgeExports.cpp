// The native methods of the app's three bridge classes. Any thread may call them.

#include "host/jni/JniText.h"
#include "platform/NativeEntries.h"

using host::jni::toUtf8;

extern "C" {

// The JVM finds this function by its exported name, which spells the package, class and method.
// Renaming either side alone compiles, but the call then fails at run time.
JNIEXPORT void JNICALL Java_com_vosk_ad_AdsApi_nativePlayRewardResult(JNIEnv*, jclass, jboolean rewarded) {
    native::AdsApi::nativePlayRewardResult(rewarded);
}

JNIEXPORT void JNICALL Java_com_vosk_ad_AdsApi_nativeOnMainUIThread(JNIEnv*, jclass, jint id, jboolean flag) {
    native::AdsApi::nativeOnMainUIThread(id, flag);
}

// The good's id comes back with the outcome, so the answer itself says which purchase it settles.
JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativePayResult(JNIEnv*, jclass, jint goodId, jboolean success) {
    native::JniApi::nativePayResult(goodId, success);
}

JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeSetGoodInfoSubsResult(JNIEnv*, jclass, jboolean subscribed) {
    native::JniApi::nativeSetGoodInfoSubsResult(subscribed);
}

// The text is copied into a C++ string first, because the jstring is a local reference that ends
// with this call. A null text arrives as an empty one.
JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeLoginInResult(JNIEnv* env, jclass, jboolean success,
                                                                    jstring text) {
    native::JniApi::nativeLoginInResult(success, toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeLoginOutResult(JNIEnv* env, jclass, jboolean success,
                                                                     jstring text) {
    native::JniApi::nativeLoginOutResult(success, toUtf8(env, text));
}

// A null address can't be told from an empty one after the conversion.
JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeDownLoadHeadUrl(JNIEnv* env, jclass, jstring url) {
    native::JniApi::nativeDownLoadHeadUrl(toUtf8(env, url));
}

JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeToContaingGetNetData(JNIEnv*, jclass, jfloat seconds) {
    native::JniApi::nativeToContaingGetNetData(seconds);
}

// The one method here that answers Java with a value. The practice store measures its plans'
// expiry in milliseconds against the same clock.
JNIEXPORT jlong JNICALL Java_com_vosk_pay_JniApi_nativeGetNowTime(JNIEnv*, jclass) {
    return native::JniApi::nativeGetNowTime();
}

// A remaining span, not a point in time; the practice store passes 0 when no plan is running.
JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeSetSubsExpireReminTime(JNIEnv*, jclass, jlong milliseconds) {
    native::JniApi::nativeSetSubsExpireReminTime(milliseconds);
}

JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeSetShopSubs(JNIEnv*, jclass, jint goodId, jboolean subscribed) {
    native::JniApi::nativeSetShopSubs(goodId, subscribed);
}

// Clears what nativeSetShopSubs has set. The practice store calls it first, then sets each plan
// that is still running.
JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeResetAllShopSubs(JNIEnv*, jclass) {
    native::JniApi::nativeResetAllShopSubs();
}

JNIEXPORT void JNICALL Java_com_vosk_pay_JniApi_nativeSetCommonInfoUserId(JNIEnv* env, jclass, jstring userId) {
    native::JniApi::nativeSetCommonInfoUserId(toUtf8(env, userId));
}

// Takes a number where the method of the same name in AdsApi takes a boolean. The class in the
// exported name keeps the two apart.
JNIEXPORT void JNICALL Java_com_vosk_ad_common_AdsAbout_nativePlayRewardResult(JNIEnv*, jclass, jint result) {
    native::AdsAbout::nativePlayRewardResult(result);
}

JNIEXPORT void JNICALL Java_com_vosk_ad_common_AdsAbout_nativeRateGameResult(JNIEnv*, jclass) {
    native::AdsAbout::nativeRateGameResult();
}

}  // extern "C"
