#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// Calls into the app's Java side, from any thread. The host decides what answers: a JVM or a table of functions.
///
/// A method that can't be found, doesn't fit its arguments or throws gives the neutral result: false, 0 or "". Who
/// must know whether it ran asks `tryCall`.
///
///     java::callStatic("com/example/Shop", "pay", "(I)V", {goodId});
///     const auto info = java::callStatic<std::string>("com/example/Shop", "getInfo", "()Ljava/lang/String;");
namespace engine::java {

/// Nothing, boolean, int, long, float, double or a String in UTF-8.
using Value = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;
using Arguments = std::vector<Value>;

enum class Receiver {
    /// A static method.
    Class,
    /// A method of the object that the class's static `getInstance` gives, fetched anew for each call.
    SharedInstance,
};

struct Method {
    Receiver receiver = Receiver::Class;
    /// With slashes, as JNI spells it.
    std::string className;
    std::string name;
    std::string signature;

    auto operator<=>(const Method&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    /// The arguments fit the signature. Nothing when the method can't be called, or when it threw; a method without
    /// result that ran gives an empty `Value`.
    virtual std::optional<Value> call(const Method& method, const Arguments& arguments) = 0;
};

/// Without a back end every call gives the neutral result.
void setBackend(std::shared_ptr<Backend> backend);

Value call(const Method& method, const Arguments& arguments);

/// The method's result, or nothing when it didn't run to its end: it is missing, doesn't fit its arguments or threw,
/// or there is no back end.
std::optional<Value> tryCall(const Method& method, const Arguments& arguments);

/// The neutral result unless `value` holds a `Result`.
template <typename Result>
Result resultAs([[maybe_unused]] const Value& value) {
    if constexpr (!std::is_void_v<Result>) {
        const Result* result = std::get_if<Result>(&value);
        return result ? *result : Result{};
    }
}

template <typename Result = void>
Result callStatic(const char* className, const char* name, const char* signature, const Arguments& arguments = {}) {
    return resultAs<Result>(call({Receiver::Class, className, name, signature}, arguments));
}

/// Calls a method of `className.getInstance()`.
template <typename Result = void>
Result callInstance(const char* className, const char* name, const char* signature, const Arguments& arguments = {}) {
    return resultAs<Result>(call({Receiver::SharedInstance, className, name, signature}, arguments));
}

}  // namespace engine::java
