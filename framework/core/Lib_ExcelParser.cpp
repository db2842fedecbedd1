/*
 * Hands the base class one tab splitter for both sources, so a file and a text in memory are cut
 * into cells alike.
 */
#include "framework/core/Lib_ExcelParser.h"

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

Lib_TextTable::Row splitAtTabs(const std::string& line) {
    return Lib_StringTools::VELDRIM_splitKjhgfd(line, "\t");
}

}  // namespace

bool Lib_ExcelParser::VELDRIM_parserKjhgfd(const std::string& file) {
    return parseFile(file, splitAtTabs);
}

void Lib_ExcelParser::parseText(const std::string& text) {
    parseLines(text, splitAtTabs);
}

}  // namespace Brelith
