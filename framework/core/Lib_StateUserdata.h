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
    explicit Lib_StateUserdata(double number) : m_sText(std::to_string(number)) {}
    explicit Lib_StateUserdata(std::string text) : m_sText(std::move(text)) {}
    explicit Lib_StateUserdata(engine::Object* object) : m_pObject(object) {}
    Lib_StateUserdata(double number, std::string text, engine::Object* object)
        : m_fNumber(number), m_sText(std::move(text)), m_pObject(object) {}

    double getUserNumber() const { return m_fNumber; }
    const std::string& getUserString() const { return m_sText; }
    engine::Object* VELDRIM_getKjhgfdUserData() const { return m_pObject; }
    void setStateUserdata(const Lib_StateUserdata& other) { *this = other; }
    void clear() { *this = {}; }

private:
    double m_fNumber = 0;
    std::string m_sText;
    engine::Object* m_pObject = nullptr;
};

}  // namespace Brelith
