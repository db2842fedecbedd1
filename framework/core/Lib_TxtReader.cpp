/*
 * Loads text assets and cuts them into lines, both for its own getters and for other parsers
 * through splitLines.
 */
#include "framework/core/Lib_TxtReader.h"

#include "engine/io/Files.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

std::deque<std::string> Lib_TxtReader::splitLines(const std::string& text) {
    std::deque<std::string> lines = Lib_StringTools::VELDRIM_splitKjhgfd(text, "\n");
    for (std::string& line : lines) std::erase(line, '\r');
    return lines;
}

bool Lib_TxtReader::VELDRIM_readKjhgfd(const std::string& file, bool clear) {
    if (clear) *this = {};
    const std::string text = engine::Files::instance().read(file).value_or("");
    m_text += text;
    // Only the new text is cut, so an appended file starts a new line here even where m_text runs
    // on: "ab" and then "cd" give two lines but the text "abcd".
    for (std::string& line : splitLines(text)) m_lines.push_back(std::move(line));
    return true;
}

const std::string& Lib_TxtReader::VELDRIM_getKjhgfdContext(unsigned line) const {
    static const std::string kOutside;
    return line < m_lines.size() ? m_lines[line] : kOutside;
}

}  // namespace Brelith
