#pragma once

#include <cstdint>
#include <string>

namespace Brelith {

/// The Tiny Encryption Algorithm on 8-byte blocks, with keys of four words. It is here for formats that use it: blocks
/// are not chained and keys come from the game's random engine, so it protects nothing.
class Lib_TeaKey {
public:
    /// No key or buffer, or input of the wrong length or alphabet.
    static constexpr int kBadInput = -9;
    /// What was deciphered is no record, as with the wrong key.
    static constexpr int kBadRecord = -15;

    static void VELDRIM_EncipherKjhgfdQword(unsigned char block[8], const std::uint32_t key[4]);
    static void VELDRIM_DecipherKjhgfdQword(unsigned char block[8], const std::uint32_t key[4]);

    /// In place. They answer the size, which must be a multiple of 8; 0 when it is not positive; or kBadInput.
    static int VELDRIM_EncipherKjhgfdMemory(unsigned char* buffer, int size, const std::uint32_t key[4]);
    static int VELDRIM_DecipherKjhgfdMemory(unsigned char* buffer, int size, const std::uint32_t key[4]);

    /// Text to hexadecimal digits and back. They answer the output's length, or an error.
    static int VELDRIM_EncipherKjhgfdString(const std::wstring& text, std::wstring& hex, const std::uint32_t key[4]);
    static int VELDRIM_DecipherKjhgfdString(const std::wstring& hex, std::wstring& text, const std::uint32_t key[4]);

    /// 255 for what is no hexadecimal digit.
    static unsigned char Asc2Hex(wchar_t digit);
    static void VELDRIM_GenerateKjhgfdEncKey(std::uint32_t key[4]);
};

}  // namespace Brelith
