#include "framework/core/Base64.h"

namespace Brelith {

std::string encodeBase64(std::string_view bytes, std::string_view alphabet, char padding) {
    std::string code;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        unsigned bits = 0;
        for (std::size_t i = 0; i < group.size(); ++i) bits |= static_cast<unsigned char>(group[i]) << (16 - 8 * i);
        for (std::size_t i = 0; i < 4; ++i) code += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 0x3F] : padding;
    }
    return code;
}

}  // namespace Brelith
