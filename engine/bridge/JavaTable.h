#pragma once

#include "engine/bridge/Java.h"

#include <functional>
#include <map>

namespace engine::java {

/// A Java side made of C++ functions. Fill it before the game runs; calls only read it.
class Table : public Backend {
public:
    using Function = std::function<Value(const Arguments&)>;

    /// `function` takes the arguments and returns a result or nothing. It replaces an earlier one of the method.
    template <typename F>
    void define(Method method, F function) {
        m_functions[std::move(method)] = [function = std::move(function)](const Arguments& arguments) -> Value {
            if constexpr (std::is_void_v<decltype(function(arguments))>) {
                function(arguments);
                return {};
            } else {
                return function(arguments);
            }
        };
    }

    template <typename F>
    void defineStatic(const char* className, const char* name, const char* signature, F function) {
        define({Receiver::Class, className, name, signature}, std::move(function));
    }

    template <typename F>
    void defineInstance(const char* className, const char* name, const char* signature, F function) {
        define({Receiver::SharedInstance, className, name, signature}, std::move(function));
    }

    std::optional<Value> call(const Method& method, const Arguments& arguments) override {
        const auto found = m_functions.find(method);
        if (found == m_functions.end()) return std::nullopt;
        return found->second(arguments);
    }

private:
    std::map<Method, Function> m_functions;
};

}  // namespace engine::java
