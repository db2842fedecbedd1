#pragma once

#include "framework/core/Lib_TextTable.h"

namespace Brelith {

/// Reads a tab-separated table, as a spreadsheet saves it. There is no quoting.
class Lib_ExcelParser : public Lib_TextTable {
public:
    /// False when the file can't be read.
    bool VELDRIM_parserKjhgfd(const std::string& file);
    /// For a table that is in memory already.
    void parseText(const std::string& text);
};

}  // namespace Brelith
