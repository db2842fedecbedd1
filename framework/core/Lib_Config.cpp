#include "framework/core/Lib_Config.h"

#include "framework/core/Lib_CsvParser.h"
#include "framework/core/Lib_ExcelParser.h"
#include "framework/core/Lib_TxtParser.h"

namespace Brelith {

namespace {

constexpr const char* kSingleTableName = "0";

void fillSingleTable(Lib_ConfigFile& file, const Lib_TextTable& cells) {
    auto table = std::make_unique<Lib_ConfigTable>();
    for (unsigned row = 0; row < cells.VELDRIM_getKjhgfdRowCount(); ++row) {
        const std::string& key = cells.VELDRIM_getKjhgfdContext(row, 0);
        if (!key.empty()) table->VELDRIM_setKjhgfdString(key, cells.VELDRIM_getKjhgfdContext(row, 1));
    }
    file.setTable(kSingleTableName, std::move(table));
}

void fillTablePerRow(Lib_ConfigFile& file, const Lib_TextTable& cells) {
    for (unsigned row = 1; row < cells.VELDRIM_getKjhgfdRowCount(); ++row) {
        for (unsigned column = 0; column < cells.VELDRIM_getKjhgfdColumnCount(); ++column) {
            file.VELDRIM_setKjhgfdString(cells[row][0], cells[0][column], cells[row][column]);
        }
    }
}

template <class Parser>
std::unique_ptr<Lib_ConfigFile> open(bool singleTable, const auto&... parserArguments) {
    Parser parser;
    if (!parser.VELDRIM_parserKjhgfd(parserArguments...)) return nullptr;
    auto file = std::make_unique<Lib_ConfigFile>();
    (singleTable ? fillSingleTable : fillTablePerRow)(*file, parser);
    return file;
}

}  // namespace

Lib_ConfigFile* Lib_Config::VELDRIM_getKjhgfdConfigFile(const std::string& path, bool singleTable, CONFIG_TYPE type,
                                                        const std::string& separator) {
    if (const auto found = m_files.find(path); found != m_files.end()) return found->second.get();
    std::unique_ptr<Lib_ConfigFile> file = VELDRIM_openKjhgfdConfigFile(path, singleTable, type, separator);
    if (!file) return nullptr;
    return (m_files[path] = std::move(file)).get();
}

std::unique_ptr<Lib_ConfigFile> Lib_Config::VELDRIM_openKjhgfdConfigFile(const std::string& path, bool singleTable,
                                                                         CONFIG_TYPE type,
                                                                         const std::string& separator) {
    switch (type) {
        case Excel: return VELDRIM_openKjhgfdConfigFileWithExcel(path, singleTable);
        case CSV: return VELDRIM_openKjhgfdConfigFileWithCSV(path, singleTable);
        case Other: return VELDRIM_openKjhgfdConfigFileWithOther(path, singleTable, separator);
    }
    return nullptr;
}

std::unique_ptr<Lib_ConfigFile> Lib_Config::VELDRIM_openKjhgfdConfigFileWithExcel(const std::string& path,
                                                                                  bool singleTable) {
    return open<Lib_ExcelParser>(singleTable, path);
}

std::unique_ptr<Lib_ConfigFile> Lib_Config::VELDRIM_openKjhgfdConfigFileWithCSV(const std::string& path,
                                                                                bool singleTable) {
    return open<Lib_CsvParser>(singleTable, path);
}

std::unique_ptr<Lib_ConfigFile> Lib_Config::VELDRIM_openKjhgfdConfigFileWithOther(const std::string& path,
                                                                                  bool singleTable,
                                                                                  const std::string& separator) {
    return open<Lib_TxtParser>(singleTable, path, separator);
}

int Lib_Config::VELDRIM_getKjhgfdInt(const std::string& path, const std::string& table, const std::string& field,
                                     int fallback) {
    const Lib_ConfigFile* file = fileAt(path);
    return file ? file->VELDRIM_getKjhgfdInt(table, field, fallback) : fallback;
}

void Lib_Config::VELDRIM_setKjhgfdInt(const std::string& path, const std::string& table, const std::string& field,
                                      int value) {
    if (Lib_ConfigFile* file = fileAt(path)) file->VELDRIM_setKjhgfdInt(table, field, value);
}

float Lib_Config::VELDRIM_getKjhgfdFloat(const std::string& path, const std::string& table, const std::string& field,
                                         float fallback) {
    const Lib_ConfigFile* file = fileAt(path);
    return file ? file->VELDRIM_getKjhgfdFloat(table, field, fallback) : fallback;
}

void Lib_Config::VELDRIM_setKjhgfdFloat(const std::string& path, const std::string& table, const std::string& field,
                                        float value) {
    if (Lib_ConfigFile* file = fileAt(path)) file->VELDRIM_setKjhgfdFloat(table, field, value);
}

std::string Lib_Config::VELDRIM_getKjhgfdString(const std::string& path, const std::string& table,
                                                const std::string& field, const std::string& fallback) {
    const Lib_ConfigFile* file = fileAt(path);
    return file ? file->VELDRIM_getKjhgfdString(table, field, fallback) : fallback;
}

void Lib_Config::VELDRIM_setKjhgfdString(const std::string& path, const std::string& table, const std::string& field,
                                         const std::string& value) {
    if (Lib_ConfigFile* file = fileAt(path)) file->VELDRIM_setKjhgfdString(table, field, value);
}

void Lib_Config::VELDRIM_deleteKjhgfdField(const std::string& path, const std::string& table,
                                           const std::string& field) {
    if (Lib_ConfigFile* file = fileAt(path)) file->VELDRIM_deleteKjhgfdField(table, field);
}

}  // namespace Brelith
