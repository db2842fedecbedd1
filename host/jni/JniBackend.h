#pragma once

#include "engine/bridge/Java.h"

#include <jni.h>

namespace host::jni {

/// Carries the bridge's calls into the JVM that loaded the library, on the calling thread. It leaves behind neither
/// a pending exception nor a local reference.
class JniBackend : public engine::java::Backend {
public:
    explicit JniBackend(JavaVM* machine) : m_machine(machine) {}

    engine::java::Value call(const engine::java::Method& method, const engine::java::Arguments& arguments) override;

private:
    JavaVM* m_machine;
};

}  // namespace host::jni
