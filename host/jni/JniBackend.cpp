#include "host/jni/JniBackend.h"

#include "engine/core/Log.h"
#include "host/jni/JniText.h"

#include <optional>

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
    JNIEnv* env;
    jclass type;
    jobject object;
    jmethodID method;
};

jobject sharedInstance(JNIEnv* env, jclass type, const std::string& className) {
    jmethodID getInstance = env->GetStaticMethodID(type, "getInstance", ("()L" + className + ';').c_str());
    jobject object = getInstance ? env->CallStaticObjectMethod(type, getInstance) : nullptr;
    return env->ExceptionCheck() ? nullptr : object;
}

std::optional<Callee> find(JNIEnv* env, const Method& method) {
    Callee callee{env, env->FindClass(method.className.c_str()), nullptr, nullptr};
    if (!callee.type) return std::nullopt;
    if (method.receiver == Receiver::Class) {
        callee.method = env->GetStaticMethodID(callee.type, method.name.c_str(), method.signature.c_str());
    } else if ((callee.object = sharedInstance(env, callee.type, method.className))) {
        callee.method = env->GetMethodID(callee.type, method.name.c_str(), method.signature.c_str());
    }
    return callee.method ? std::optional(callee) : std::nullopt;
}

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

template <typename Result>
Result invoke(const Callee& callee, const jvalue* arguments,
              Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*),
              Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*)) {
    return callee.object ? (callee.env->*onObject)(callee.object, callee.method, arguments)
                         : (callee.env->*onClass)(callee.type, callee.method, arguments);
}

Value invokeForResult(const Callee& callee, const jvalue* arguments, const std::string& resultType) {
    if (resultType == "Z") {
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
        return callee.env->ExceptionCheck() ? Value{} : toUtf8(callee.env, static_cast<jstring>(text));
    }
    if (resultType == "V") invoke(callee, arguments, &JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
    return {};
}

/// May leave an exception pending.
Value findAndInvoke(JNIEnv* env, const Method& method, const Arguments& arguments) {
    const std::optional<Callee> callee = find(env, method);
    if (!callee) return {};

    std::vector<jvalue> values;
    for (const Value& argument : arguments) {
        values.push_back(std::visit(ToJava{env}, argument));
        if (env->ExceptionCheck()) return {};
    }
    Value result = invokeForResult(*callee, values.data(), method.signature.substr(method.signature.find(')') + 1));
    if (!env->ExceptionCheck()) return result;
    engine::log::warning("%s.%s threw an exception", method.className.c_str(), method.name.c_str());
    return {};
}

Value callOn(JNIEnv* env, const Method& method, const Arguments& arguments) {
    Value result;
    if (env->PushLocalFrame(kLocalReferences + static_cast<jint>(arguments.size())) == JNI_OK) {
        result = findAndInvoke(env, method, arguments);
        env->PopLocalFrame(nullptr);
    }
    env->ExceptionClear();
    return result;
}

}  // namespace

Value JniBackend::call(const Method& method, const Arguments& arguments) {
    void* env = nullptr;
    if (m_machine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return callOn(static_cast<JNIEnv*>(env), method, arguments);

    if (m_machine->AttachCurrentThread(&env, nullptr) != JNI_OK) return {};
    Value result = callOn(static_cast<JNIEnv*>(env), method, arguments);
    m_machine->DetachCurrentThread();
    return result;
}

}  // namespace host::jni
