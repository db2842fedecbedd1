/*
 * Finds a Java method by its names and signature, calls it and turns the result into a C++ value.
 * A call first gets the thread's JNI environment, then opens a frame for local references, looks
 * up the class, receiver and method, converts the arguments and invokes. Failures inside may leave
 * a Java exception pending; callOn clears it on the way out. A method that can't be found travels
 * back as a word for what is lacking and is noted under a lock, after the Java work is done.
 */
#include "host/jni/JniBackend.h"

#include "engine/core/Log.h"
#include "host/jni/JniText.h"

#include <optional>
#include <utility>

namespace host::jni {
namespace {

using engine::java::Arguments;
using engine::java::Method;
using engine::java::Receiver;
using engine::java::Value;

/// For the class, the receiver and the result; each argument may take one more.
constexpr jint kLocalReferences = 8;

/// A method that was found, and what to call it on. `object` is null for a static one.
struct Callee {
    // Valid only on the thread that asked for it. The class and the object are local references
    // that die with the frame in callOn, so a Callee must not be kept.
    JNIEnv* env;
    jclass type;
    jobject object;
    jmethodID method;
};

// For the class com/vosk/pay/JniApi this gives ()Lcom/vosk/pay/JniApi; which is a method without
// arguments that returns that class. JNI wants slashes here, not dots.
std::string instanceSignature(const Method& method) {
    return "()L" + method.className + ';';
}

/// What could not be found, or nothing; then `callee` is what to call, or null for a shared instance that is null.
std::optional<std::string> find(JNIEnv* env, const Method& method, Callee& callee) {
    // A failed lookup returns null and leaves an exception pending, so each step returns before
    // another JNI call is made.
    callee = {env, env->FindClass(method.className.c_str()), nullptr, nullptr};
    if (!callee.type) return "class";
    if (method.receiver == Receiver::Class) {
        callee.method = env->GetStaticMethodID(callee.type, method.name.c_str(), method.signature.c_str());
    } else {
        jmethodID getInstance = env->GetStaticMethodID(callee.type, "getInstance", instanceSignature(method).c_str());
        if (!getInstance) return "getInstance";
        callee.object = env->CallStaticObjectMethod(callee.type, getInstance);
        // The app has the method's class and its getInstance, so nothing is reported as missing.
        // The method stays null, which tells findAndInvoke to make no call.
        if (env->ExceptionCheck() || !callee.object) return std::nullopt;
        callee.method = env->GetMethodID(callee.type, method.name.c_str(), method.signature.c_str());
    }
    return callee.method ? std::nullopt : std::optional<std::string>("method");
}

// Puts each kind of value into the union member that JNI reads for its type. The signature must
// agree, since a jvalue doesn't say which member is set. A string creates a local reference, which
// is why the frame grows with the arguments.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = static_cast<jboolean>(value)}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toJava(env, value)}; }
};

// Takes the static and the instance form of one JNI call, and picks by whether there is a
// receiver. Both must have the same result type, which the template deduces.
template <typename Result>
Result invoke(const Callee& callee, const jvalue* arguments,
              Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*),
              Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*)) {
    return callee.object ? (callee.env->*onObject)(callee.object, callee.method, arguments)
                         : (callee.env->*onClass)(callee.type, callee.method, arguments);
}

// Picks the JNI call by the result type in the signature, since JNI has one for each kind. A type
// that isn't listed is not called and gives the empty value.
Value invokeForResult(const Callee& callee, const jvalue* arguments, const std::string& resultType) {
    if (resultType == "Z") {
        // The comparison makes a real bool; a jboolean is an unsigned 8-bit number.
        return invoke(callee, arguments, &JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA) != JNI_FALSE;
    }
    if (resultType == "I") return invoke(callee, arguments, &JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA);
    if (resultType == "J") return invoke(callee, arguments, &JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA);
    if (resultType == "F") return invoke(callee, arguments, &JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
    if (resultType == "D") {
        return invoke(callee, arguments, &JNIEnv::CallStaticDoubleMethodA, &JNIEnv::CallDoubleMethodA);
    }
    if (resultType == "Ljava/lang/String;") {
        jobject text = invoke(callee, arguments, &JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
        // An exception must be noticed before the text is converted, because the conversion makes
        // JNI calls of its own.
        return callee.env->ExceptionCheck() ? Value{} : toUtf8(callee.env, static_cast<jstring>(text));
    }
    if (resultType == "V") invoke(callee, arguments, &JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
    return {};
}

/// May leave an exception pending. Sets `lack` to what could not be found.
std::optional<Value> findAndInvoke(JNIEnv* env, const Method& method, const Arguments& arguments,
                                   std::optional<std::string>& lack) {
    Callee callee{};
    lack = find(env, method, callee);
    // No lack but no method either means that the shared instance is null or that getInstance
    // threw.
    if (lack || !callee.method) return std::nullopt;

    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        // Converting a string can fail in Java, and the method must not be called with that
        // exception pending.
        if (env->ExceptionCheck()) return std::nullopt;
    }
    // The result type is what follows the closing bracket: (IZ)V gives V.
    Value result = invokeForResult(callee, values.data(), method.signature.substr(method.signature.find(')') + 1));
    if (!env->ExceptionCheck()) return result;
    engine::log::warning("%s.%s threw an exception", method.className.c_str(), method.name.c_str());
    return std::nullopt;
}

// Runs the call in a frame of its own, so that its local references are freed even on a thread
// that stays in native code for long. With two arguments the frame has room for 10.
std::optional<Value> callOn(JNIEnv* env, const Method& method, const Arguments& arguments,
                            std::optional<std::string>& lack) {
    std::optional<Value> result;
    if (env->PushLocalFrame(kLocalReferences + static_cast<jint>(arguments.size())) == JNI_OK) {
        result = findAndInvoke(env, method, arguments, lack);
        env->PopLocalFrame(nullptr);
    }
    // Comes last, so that it also clears the exception of a frame that could not be pushed.
    env->ExceptionClear();
    return result;
}

}  // namespace

// An empty result means that no call was completed. The result holds C++ values only, so it
// outlives the frame and the attachment.
std::optional<Value> JniBackend::call(const Method& method, const Arguments& arguments) {
    std::optional<std::string> lack;
    std::optional<Value> result;
    void* env = nullptr;
    if (m_machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        // The thread already belongs to the JVM, perhaps with Java code below this call, so it
        // must not be detached here.
        result = callOn(static_cast<JNIEnv*>(env), method, arguments, lack);
    } else if (m_machine->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        result = callOn(static_cast<JNIEnv*>(env), method, arguments, lack);
        // Only an attachment made here is undone. A native thread that ends while still attached
        // would be an error on Android.
        m_machine->DetachCurrentThread();
    }
    if (lack) noteMissing(method, *lack);
    return result;
}

// Two sets with different lives: m_logged only grows, so the log names a method once, while
// m_missing is emptied by each take. A method that is asked for again after a take is noted again
// but not logged.
void JniBackend::noteMissing(const Method& method, const std::string& what) {
    std::string name = method.className + '.' + method.name + method.signature;
    const std::lock_guard lock(m_mutex);
    // A phone asks for the same missing method again and again.
    if (m_logged.insert(name).second) {
        engine::log::warning("The app has no %s: its %s is missing", name.c_str(), what.c_str());
    }
    // The name is moved away here, so this must stay its last use.
    m_missing.insert(std::move(name));
}

std::set<std::string> JniBackend::takeMissingMethods() {
    const std::lock_guard lock(m_mutex);
    // Hands the set over and leaves an empty one, in one step under the lock.
    return std::exchange(m_missing, {});
}

}  // namespace host::jni
