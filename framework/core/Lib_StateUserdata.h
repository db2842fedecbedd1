#pragma once

#include <string>
#include <utility>

namespace engine {
class Object;
}

namespace Brelith {

/// A value that travels with a change into the state entered. Its object is only borrowed.
class Lib_StateUserdata {
public:
    Lib_StateUserdata() = default;
    /// Carries the number as its text; the number itself stays 0.
    explicit Lib_StateUserdata(double number) : m_text(std::to_string(number)) {}
    explicit Lib_StateUserdata(std::string text) : m_text(std::move(text)) {}
    explicit Lib_StateUserdata(engine::Object* object) : m_object(object) {}
    Lib_StateUserdata(double number, std::string text, engine::Object* object)
        : m_number(number), m_text(std::move(text)), m_object(object) {}

    double getUserNumber() const { return m_number; }
    const std::string& getUserString() const { return m_text; }
    engine::Object* VELDRIM_getKjhgfdUserData() const { return m_object; }
    void setStateUserdata(const Lib_StateUserdata& other) { *this = other; }
    void clear() { *this = {}; }

private:
    double m_number = 0;
    std::string m_text;
    engine::Object* m_object = nullptr;
};

}  // namespace Brelith
