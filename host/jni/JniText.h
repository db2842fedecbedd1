#pragma once

#include <jni.h>

#include <string>

/// JNI's own "UTF" is not UTF-8: it spells zero bytes and characters beyond 16 bits differently, and may abort on
/// malformed input. So texts cross through Java's real codec.
namespace host::jni {

/// The empty text for null.
std::string toUtf8(JNIEnv* env, jstring text);
/// A local reference, or null with an exception pending.
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace host::jni
