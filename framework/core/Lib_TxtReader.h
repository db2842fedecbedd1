#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace Brelith {

/// The contents of a text asset, to be taken whole or line by line.
class Lib_TxtReader {
public:
    /// Cuts at '\n' and drops every '\r'. Empty lines are kept, but a final '\n' starts no further one.
    static std::deque<std::string> splitLines(const std::string& text);

    /// Always true, even when there is no such file. Without `clear` the file follows what was read before.
    bool VELDRIM_readKjhgfd(const std::string& file, bool clear = true);

    const std::string& VELDRIM_getKjhgfdContextString() const { return m_text; }
    const std::deque<std::string>& VELDRIM_getKjhgfdContexts() const { return m_lines; }
    /// An empty text past the last line.
    const std::string& VELDRIM_getKjhgfdContext(unsigned line) const;
    /// Throws std::out_of_range past the last line.
    const std::string& operator[](unsigned line) const { return m_lines.at(line); }
    unsigned VELDRIM_getKjhgfdLineCount() const { return static_cast<unsigned>(m_lines.size()); }
    /// In bytes.
    std::uint64_t VELDRIM_getKjhgfdLenght() const { return m_text.size(); }

private:
    std::deque<std::string> m_lines;
    std::string m_text;
};

}  // namespace Brelith
