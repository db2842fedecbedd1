#pragma once

#include <cstdint>
#include <vector>

namespace Brelith {

/// The base of byte streams: a block of bytes, empty at first, under an id that is unique in the process.
class Lib_BaseDataStream {
public:
    std::int64_t id() const { return m_id; }
    int size() const { return static_cast<int>(m_data.size()); }

protected:
    std::vector<unsigned char> m_data;

private:
    static inline std::int64_t g_id = 0;

    std::int64_t m_id = g_id++;
};

/// Marks a stream of cells. It has no data of its own.
class Lib_CellStream {};

}  // namespace Brelith
