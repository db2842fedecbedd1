/*
 * Carries text between C++ and Java as arrays of UTF-8 bytes, which java.lang.String encodes and
 * decodes itself. Both directions work inside a local frame, so that their helper objects are
 * freed at once. Towards C++ a failed conversion gives an empty text and its exception is cleared;
 * towards Java the exception is left for the caller.
 */
#include "host/jni/JniText.h"

namespace host::jni {
namespace {

// Enough for either direction; decode needs the most, with a class, a charset name, an array and
// the string.
constexpr jint kLocalReferences = 8;
constexpr const char* kCharset = "UTF-8";

// Each step runs only when the one before it gave something, so no JNI call follows a failed one.
jbyteArray encode(JNIEnv* env, jstring text) {
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = getBytes ? env->NewStringUTF(kCharset) : nullptr;
    jobject bytes = charset ? env->CallObjectMethod(text, getBytes, charset) : nullptr;
    return env->ExceptionCheck() ? nullptr : static_cast<jbyteArray>(bytes);
}

// The length is passed along with the bytes, so zero bytes inside the text survive.
jobject decode(JNIEnv* env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    jclass stringClass = env->FindClass("java/lang/String");
    jmethodID construct = stringClass ? env->GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V") : nullptr;
    jstring charset = construct ? env->NewStringUTF(kCharset) : nullptr;
    jbyteArray bytes = charset ? env->NewByteArray(length) : nullptr;
    if (!bytes) return nullptr;
    env->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jobject string = env->NewObject(stringClass, construct, bytes, charset);
    return env->ExceptionCheck() ? nullptr : string;
}

}  // namespace

std::string toUtf8(JNIEnv* env, jstring text) {
    std::string result;
    // Null is answered before any JNI call is made on it.
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK) return result;
    if (jbyteArray bytes = encode(env, text)) {
        const jsize length = env->GetArrayLength(bytes);
        result.resize(static_cast<std::size_t>(length));
        env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
    }
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
    return result;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    // Popping with a result moves that one reference to the caller's frame; without this it would
    // die with the rest.
    return static_cast<jstring>(env->PopLocalFrame(decode(env, text)));
}

}  // namespace host::jni
