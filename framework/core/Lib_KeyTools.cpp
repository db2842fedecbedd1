/*
 * Converts between bytes and Base64 text with one shared alphabet.
 */
#include "framework/core/Lib_KeyTools.h"

#include "framework/core/Base64.h"

namespace Brelith {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Lib_KeyTools::VELDRIM_encodeKjhgfdBase64(const std::string& text) {
    return encodeBase64(text, kAlphabet, '=');
}

std::string Lib_KeyTools::VELDRIM_decodeKjhgfdBase64(const std::string& code) {
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char symbol : code) {
        const std::size_t value = kAlphabet.find(symbol);
        if (value == std::string_view::npos) break;
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        // The cast keeps the low 8 bits, so older bits left in `bits` do no harm. For "TQ==", T is
        // 19 and Q is 16: 19 * 64 + 16 = 1232, and 1232 >> 4 = 77, the letter M. The 4 bits left
        // over are dropped.
        bytes += static_cast<char>(bits >> bitCount);
    }
    return bytes;
}

bool Lib_KeyTools::VELDRIM_isKjhgfdBase64(unsigned char character) {
    return kAlphabet.find(static_cast<char>(character)) != std::string_view::npos;
}

}  // namespace Brelith
