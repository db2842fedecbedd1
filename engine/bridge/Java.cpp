/*
 * Passes calls for Java methods to whichever back end is installed, after checking the arguments
 * against the signature. The back end sits in one mutex-guarded slot, so it can be replaced while
 * other threads call.
 */
#include "engine/bridge/Java.h"

#include "engine/core/Log.h"

#include <array>
#include <mutex>
#include <string_view>

namespace engine::java {
namespace {

/// How a signature spells each alternative of `Value`.
constexpr std::array<std::string_view, std::variant_size_v<Value>> kTypeCodes = {
    "V", "Z", "I", "J", "F", "D", "Ljava/lang/String;"};

struct Slot {
    std::mutex mutex;
    std::shared_ptr<Backend> backend;
};

Slot& slot() {
    static auto* instance = new Slot;
    return *instance;
}

std::shared_ptr<Backend> currentBackend() {
    const std::lock_guard lock(slot().mutex);
    // Returns a shared copy, so a call runs without the lock and its back end outlives a
    // replacement.
    return slot().backend;
}

/// JNI takes arguments on trust, so a slip here would corrupt the JVM.
bool fits(const std::string& signature, const Arguments& arguments) {
    std::string expected = "(";
    for (const Value& argument : arguments) expected += kTypeCodes[argument.index()];
    // An int and a string expect "(ILjava/lang/String;)" at the start; the return type isn't
    // compared.
    return signature.starts_with(expected + ')');
}

}  // namespace

void setBackend(std::shared_ptr<Backend> backend) {
    const std::lock_guard lock(slot().mutex);
    // The old back end leaves in the parameter, which is destroyed after the lock is released.
    slot().backend.swap(backend);
}

std::optional<Value> tryCall(const Method& method, const Arguments& arguments) {
    if (!fits(method.signature, arguments)) {
        log::error("The arguments don't fit %s.%s%s", method.className.c_str(), method.name.c_str(),
                   method.signature.c_str());
        return std::nullopt;
    }
    const std::shared_ptr<Backend> backend = currentBackend();
    return backend ? backend->call(method, arguments) : std::nullopt;
}

Value call(const Method& method, const Arguments& arguments) {
    return tryCall(method, arguments).value_or(Value{});
}

}  // namespace engine::java
