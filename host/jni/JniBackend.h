#pragma once

#include "engine/bridge/Java.h"

#include <jni.h>

#include <mutex>
#include <set>
#include <string>

namespace host::jni {

/// Carries the bridge's calls into the JVM that loaded the library, on the calling thread. It leaves behind neither
/// a pending exception nor a local reference.
///
/// A method that the app doesn't have is skipped, as the bridge promises, and logged the first time. It is also noted,
/// so that the app's tests can fail on a name or signature that the two sides spell differently.
class JniBackend : public engine::java::Backend {
public:
    explicit JniBackend(JavaVM* machine) : m_machine(machine) {}

    std::optional<engine::java::Value> call(const engine::java::Method& method,
                                            const engine::java::Arguments& arguments) override;

    /// Each method not found since the last take, as "class.name(signature)", in order of their names.
    std::set<std::string> takeMissingMethods();

private:
    void noteMissing(const engine::java::Method& method, const std::string& what);

    JavaVM* m_machine;
    std::mutex m_mutex;
    std::set<std::string> m_missing;
    std::set<std::string> m_logged;
};

}  // namespace host::jni
