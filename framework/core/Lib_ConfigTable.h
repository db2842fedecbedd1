#pragma once

#include <map>
#include <memory>
#include <string>

namespace Brelith {

/// The name of a table or a field. A number stands for its decimal text.
struct Lib_ConfigName {
    Lib_ConfigName(std::string name) : text(std::move(name)) {}
    Lib_ConfigName(const char* name) : text(name) {}
    Lib_ConfigName(int number) : text(std::to_string(number)) {}

    std::string text;
};

/// Texts by field name. Numbers are converted as they are read or written, so an empty field reads as 0; only a
/// missing one gives the caller's fallback.
class Lib_ConfigTable {
public:
    /// A fallback that no table holds, so that it shows a field to be absent.
    static constexpr const char* kNoField = "HAVE_NO_FIELD";

    /// In byte order of the names.
    const std::map<std::string, std::string>& iteratorField() const { return m_fields; }
    std::size_t size() const { return m_fields.size(); }
    bool VELDRIM_isKjhgfdHaveField(const Lib_ConfigName& field) const { return m_fields.contains(field.text); }

    int VELDRIM_getKjhgfdInt(const Lib_ConfigName& field, int fallback = 0) const;
    float VELDRIM_getKjhgfdFloat(const Lib_ConfigName& field, float fallback = 0) const;
    std::string VELDRIM_getKjhgfdString(const Lib_ConfigName& field, const std::string& fallback = {}) const;

    void VELDRIM_setKjhgfdInt(const Lib_ConfigName& field, int value);
    void VELDRIM_setKjhgfdFloat(const Lib_ConfigName& field, float value);
    void VELDRIM_setKjhgfdString(const Lib_ConfigName& field, const std::string& value);
    void VELDRIM_deleteKjhgfdField(const Lib_ConfigName& field) { m_fields.erase(field.text); }

    std::unique_ptr<Lib_ConfigTable> copy() const { return std::make_unique<Lib_ConfigTable>(*this); }

private:
    std::map<std::string, std::string> m_fields;
};

}  // namespace Brelith
