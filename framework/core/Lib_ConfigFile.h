#pragma once

#include "framework/core/Lib_ConfigTable.h"

namespace Brelith {

/// The tables of one opened file, by name. A table lives until its file replaces or deletes it.
class Lib_ConfigFile {
public:
    using Name = Lib_ConfigName;
    using Tables = std::map<std::string, std::unique_ptr<Lib_ConfigTable>>;

    /// In byte order of the names ("10" before "2"), not in file order.
    const Tables& VELDRIM_getKjhgfdAllTables() const { return m_tables; }
    std::size_t size() const { return m_tables.size(); }
    bool VELDRIM_isKjhgfdHaveTable(const Name& table) const { return m_tables.contains(table.text); }
    /// Null when there is none.
    Lib_ConfigTable* VELDRIM_getKjhgfdTable(const Name& table) const;

    int VELDRIM_getKjhgfdInt(const Name& table, const Name& field, int fallback = 0) const;
    float VELDRIM_getKjhgfdFloat(const Name& table, const Name& field, float fallback = 0) const;
    std::string VELDRIM_getKjhgfdString(const Name& table, const Name& field, const std::string& fallback = {}) const;

    // The setters make a missing table.
    void VELDRIM_setKjhgfdInt(const Name& table, const Name& field, int value);
    void VELDRIM_setKjhgfdFloat(const Name& table, const Name& field, float value);
    void VELDRIM_setKjhgfdString(const Name& table, const Name& field, const std::string& value);
    void VELDRIM_deleteKjhgfdField(const Name& table, const Name& field);
    void VELDRIM_deleteKjhgfdTable(const Name& table) { m_tables.erase(table.text); }
    /// Replaces the table of that name. Null is ignored.
    void setTable(const Name& name, std::unique_ptr<Lib_ConfigTable> table);

    /// Shares nothing with this one.
    std::unique_ptr<Lib_ConfigFile> copy() const;

private:
    Lib_ConfigTable& ensureTable(const Name& table);

    Tables m_tables;
};

}  // namespace Brelith
