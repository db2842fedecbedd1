#pragma once

#include "framework/core/Lib_TextTable.h"

namespace Brelith {

/// Reads a table whose separator the caller chooses. There is no quoting.
class Lib_TxtParser : public Lib_TextTable {
public:
    /// False when the file can't be read. An empty separator means one space.
    bool VELDRIM_parserKjhgfd(const std::string& file, std::string separator);
};

}  // namespace Brelith
