#pragma once

#include "framework/core/Lib_TextTable.h"

namespace Brelith {

/// Reads a comma-separated table. A cell in double quotes may hold commas and doubled quotes, but no line break.
class Lib_CsvParser : public Lib_TextTable {
public:
    /// False when the file can't be read.
    bool VELDRIM_parserKjhgfd(const std::string& file);
};

}  // namespace Brelith
