#pragma once

#include "framework/core/Lib_ConfigFile.h"

namespace Brelith {

/// Opens text tables and keeps them by path for as long as it lives. Changes stay in memory.
///
/// A *single-table* file has a key and a value in each row, and becomes the one table "0". In any other file the
/// top row is a header, and the rows below it become tables, filed under their leftmost cells.
class Lib_Config {
public:
    /// Tab-separated, comma-separated with quoting, or the caller's separator.
    enum CONFIG_TYPE : int { Excel = 0, CSV = 1, Other = 2 };

    virtual ~Lib_Config() = default;

    /// Null when the file can't be read. The first call that succeeds decides how a path is read.
    Lib_ConfigFile* VELDRIM_getKjhgfdConfigFile(const std::string& path, bool singleTable, CONFIG_TYPE type = Excel,
                                                const std::string& separator = {});
    /// The number of files kept.
    std::size_t size() const { return m_files.size(); }

    // These open a file without keeping it. Null when it can't be read.
    virtual std::unique_ptr<Lib_ConfigFile> VELDRIM_openKjhgfdConfigFile(const std::string& path, bool singleTable,
                                                                         CONFIG_TYPE type,
                                                                         const std::string& separator);
    virtual std::unique_ptr<Lib_ConfigFile> VELDRIM_openKjhgfdConfigFileWithExcel(const std::string& path,
                                                                                  bool singleTable);
    virtual std::unique_ptr<Lib_ConfigFile> VELDRIM_openKjhgfdConfigFileWithCSV(const std::string& path,
                                                                                bool singleTable);
    virtual std::unique_ptr<Lib_ConfigFile> VELDRIM_openKjhgfdConfigFileWithOther(const std::string& path,
                                                                                  bool singleTable,
                                                                                  const std::string& separator);
    /// A hook for a store that can write. This one reads assets, and writes nothing.
    virtual void VELDRIM_savaKjhgfdConfigFile(const std::string& /*path*/) {}

    // By path. A file that is not open yet is opened tab-separated, with a table to a row.
    int VELDRIM_getKjhgfdInt(const std::string& path, const std::string& table, const std::string& field,
                             int fallback = 0);
    float VELDRIM_getKjhgfdFloat(const std::string& path, const std::string& table, const std::string& field,
                                 float fallback = 0);
    std::string VELDRIM_getKjhgfdString(const std::string& path, const std::string& table, const std::string& field,
                                        const std::string& fallback = {});
    void VELDRIM_setKjhgfdInt(const std::string& path, const std::string& table, const std::string& field, int value);
    void VELDRIM_setKjhgfdFloat(const std::string& path, const std::string& table, const std::string& field,
                                float value);
    void VELDRIM_setKjhgfdString(const std::string& path, const std::string& table, const std::string& field,
                                 const std::string& value);
    void VELDRIM_deleteKjhgfdField(const std::string& path, const std::string& table, const std::string& field);

private:
    Lib_ConfigFile* fileAt(const std::string& path) { return VELDRIM_getKjhgfdConfigFile(path, false); }

    std::map<std::string, std::unique_ptr<Lib_ConfigFile>> m_files;
};

}  // namespace Brelith
