#include "framework/core/Lib_ExcelParser.h"

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

bool Lib_ExcelParser::VELDRIM_parserKjhgfd(const std::string& file) {
    return parseFile(file, [](const std::string& line) { return Lib_StringTools::VELDRIM_splitKjhgfd(line, "\t"); });
}

}  // namespace Brelith
