/*
 * Fills the shared table from a file by giving the base class a splitter that cuts each line at
 * the chosen separator.
 */
#include "framework/core/Lib_TxtParser.h"

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

bool Lib_TxtParser::VELDRIM_parserKjhgfd(const std::string& file, std::string separator) {
    if (separator.empty()) separator.push_back(' ');
    return parseFile(file,
                     [&](const std::string& line) { return Lib_StringTools::VELDRIM_splitKjhgfd(line, separator); });
}

}  // namespace Brelith
