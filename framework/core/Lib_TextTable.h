#pragma once

#include <deque>
#include <functional>
#include <string>

namespace Brelith {

/// What the table parsers share: rows of cell texts, all filled up to the width of the widest.
class Lib_TextTable {
public:
    using Row = std::deque<std::string>;

    unsigned VELDRIM_getKjhgfdRowCount() const { return static_cast<unsigned>(m_rows.size()); }
    unsigned VELDRIM_getKjhgfdColumnCount() const { return m_columnCount; }
    /// An empty text outside the table.
    const std::string& VELDRIM_getKjhgfdContext(unsigned row, unsigned column) const;
    /// Throws std::out_of_range outside the table.
    const Row& operator[](unsigned row) const { return m_rows.at(row); }
    const std::deque<Row>& VELDRIM_getKjhgfdContextMap() const { return m_rows; }

protected:
    using Splitter = std::function<Row(const std::string& line)>;

    /// Makes a row of each line that is not blank. A file that can't be read gives false and an empty table.
    bool parseFile(const std::string& file, const Splitter& split);
    void parseLines(const std::string& text, const Splitter& split);

private:
    std::deque<Row> m_rows;
    unsigned m_columnCount = 0;
};

}  // namespace Brelith
