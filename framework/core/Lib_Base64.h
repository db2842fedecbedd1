#pragma once

#include <string>

namespace Brelith {

/// Base64 in wide text, with '*' and '-' as the last two symbols and '[' as padding. A format, not a protection.
class Lib_Base64 {
public:
    /// Replaces `code`, and answers its length.
    static int VELDRIM_EncodeKjhgfd(const unsigned char* data, int size, std::wstring& code);
    /// Reads up to `count` characters, ending at the first '['. Unknown ones count as 0. `data` needs room for
    /// VELDRIM_GetKjhgfdDataLength(count) bytes. Answers how many were written.
    static int VELDRIM_DecodeKjhgfd(const std::wstring& code, int count, unsigned char* data);

    static int VELDRIM_GetKjhgfdCodeLength(int dataSize) { return (dataSize + 2) / 3 * 4; }
    /// Enough for the decoded bytes; there may be fewer.
    static int VELDRIM_GetKjhgfdDataLength(int codeLength) { return codeLength - codeLength / 4; }
};

}  // namespace Brelith
