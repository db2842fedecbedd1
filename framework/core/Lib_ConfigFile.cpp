/*
 * Gives access to a field in one call by finding its table first and then passing the request to
 * that table. Reads use a lookup that adds nothing, so asking for an unknown table gives the
 * fallback and leaves the file unchanged. Writes go through `ensureTable`, which always has a
 * table to give.
 */
#include "framework/core/Lib_ConfigFile.h"

namespace Brelith {

// The file owns the table and the pointer is borrowed: it dangles once that table is replaced or
// deleted. A const file still gives out a table that can be changed.
Lib_ConfigTable* Lib_ConfigFile::VELDRIM_getKjhgfdTable(const Name& table) const {
    const auto found = m_tables.find(table.text);
    return found == m_tables.end() ? nullptr : found->second.get();
}

int Lib_ConfigFile::VELDRIM_getKjhgfdInt(const Name& table, const Name& field, int fallback) const {
    const Lib_ConfigTable* found = VELDRIM_getKjhgfdTable(table);
    return found ? found->VELDRIM_getKjhgfdInt(field, fallback) : fallback;
}

float Lib_ConfigFile::VELDRIM_getKjhgfdFloat(const Name& table, const Name& field, float fallback) const {
    const Lib_ConfigTable* found = VELDRIM_getKjhgfdTable(table);
    return found ? found->VELDRIM_getKjhgfdFloat(field, fallback) : fallback;
}

std::string Lib_ConfigFile::VELDRIM_getKjhgfdString(const Name& table, const Name& field,
                                                    const std::string& fallback) const {
    const Lib_ConfigTable* found = VELDRIM_getKjhgfdTable(table);
    return found ? found->VELDRIM_getKjhgfdString(field, fallback) : fallback;
}

void Lib_ConfigFile::VELDRIM_setKjhgfdInt(const Name& table, const Name& field, int value) {
    ensureTable(table).VELDRIM_setKjhgfdInt(field, value);
}

void Lib_ConfigFile::VELDRIM_setKjhgfdFloat(const Name& table, const Name& field, float value) {
    ensureTable(table).VELDRIM_setKjhgfdFloat(field, value);
}

void Lib_ConfigFile::VELDRIM_setKjhgfdString(const Name& table, const Name& field, const std::string& value) {
    ensureTable(table).VELDRIM_setKjhgfdString(field, value);
}

void Lib_ConfigFile::VELDRIM_deleteKjhgfdField(const Name& table, const Name& field) {
    // A missing table is not made just to delete from it, and a table that loses its last field
    // stays.
    if (Lib_ConfigTable* found = VELDRIM_getKjhgfdTable(table)) found->VELDRIM_deleteKjhgfdField(field);
}

void Lib_ConfigFile::setTable(const Name& name, std::unique_ptr<Lib_ConfigTable> table) {
    // Skipping null keeps null entries out of the map, which `copy` relies on when it dereferences
    // each one.
    if (table) m_tables[name.text] = std::move(table);
}

std::unique_ptr<Lib_ConfigFile> Lib_ConfigFile::copy() const {
    auto file = std::make_unique<Lib_ConfigFile>();
    for (const auto& [name, table] : m_tables) file->setTable(name, table->copy());
    return file;
}

Lib_ConfigTable& Lib_ConfigFile::ensureTable(const Name& table) {
    // For a new name this inserts a null pointer. The reference lets the next line fill that same
    // slot.
    std::unique_ptr<Lib_ConfigTable>& entry = m_tables[table.text];
    if (!entry) entry = std::make_unique<Lib_ConfigTable>();
    return *entry;
}

}  // namespace Brelith
