/*
 * Builds a rectangular grid of cells: Lib_TxtReader cuts the text into lines, the function
 * supplied by the parser splits each line into cells, and the rows are then evened out. Each parse
 * replaces what the table held before.
 */
#include "framework/core/Lib_TextTable.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "framework/core/Lib_TxtReader.h"

namespace Brelith {

const std::string& Lib_TextTable::VELDRIM_getKjhgfdContext(unsigned row, unsigned column) const {
    static const std::string kOutside;
    return row < m_rows.size() && column < m_columnCount ? m_rows[row][column] : kOutside;
}

bool Lib_TextTable::parseFile(const std::string& file, const Splitter& split) {
    const std::optional<std::string> text = engine::Files::instance().read(file);
    parseLines(text.value_or(""), split);
    return text.has_value();
}

void Lib_TextTable::parseLines(const std::string& text, const Splitter& split) {
    m_rows.clear();
    m_columnCount = 0;
    for (const std::string& line : Lib_TxtReader::splitLines(text)) {
        if (line.empty()) continue;
        m_rows.push_back(split(line));
        m_columnCount = std::max(m_columnCount, static_cast<unsigned>(m_rows.back().size()));
    }
    // Padding waits until the widest row is known. It lets the cell getter test a column against
    // m_columnCount alone and then index the row unchecked.
    for (Row& row : m_rows) row.resize(m_columnCount);
}

}  // namespace Brelith
