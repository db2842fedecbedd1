/*
 * Stores each value as text, whatever its type. The typed setters format their value and go
 * through the string setter, and the typed getters parse the text again on each read. A field
 * written as one type can therefore be read as another, and a float comes back as precisely as its
 * text holds it.
 */
#include "framework/core/Lib_ConfigTable.h"

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

int Lib_ConfigTable::VELDRIM_getKjhgfdInt(const Lib_ConfigName& field, int fallback) const {
    const auto found = m_fields.find(field.text);
    return found == m_fields.end() ? fallback : Lib_StringTools::VELDRIM_toKjhgfdInt(found->second);
}

float Lib_ConfigTable::VELDRIM_getKjhgfdFloat(const Lib_ConfigName& field, float fallback) const {
    const auto found = m_fields.find(field.text);
    return found == m_fields.end() ? fallback : Lib_StringTools::VELDRIM_toKjhgfdFloat(found->second);
}

// The result is a copy, so it stays valid when the field is changed or deleted.
std::string Lib_ConfigTable::VELDRIM_getKjhgfdString(const Lib_ConfigName& field, const std::string& fallback) const {
    const auto found = m_fields.find(field.text);
    return found == m_fields.end() ? fallback : found->second;
}

void Lib_ConfigTable::VELDRIM_setKjhgfdInt(const Lib_ConfigName& field, int value) {
    VELDRIM_setKjhgfdString(field, Lib_StringTools::VELDRIM_toKjhgfdString(value));
}

void Lib_ConfigTable::VELDRIM_setKjhgfdFloat(const Lib_ConfigName& field, float value) {
    VELDRIM_setKjhgfdString(field, Lib_StringTools::VELDRIM_toKjhgfdString(value));
}

void Lib_ConfigTable::VELDRIM_setKjhgfdString(const Lib_ConfigName& field, const std::string& value) {
    m_fields[field.text] = value;
}

}  // namespace Brelith
