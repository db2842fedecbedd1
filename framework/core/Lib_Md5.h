#pragma once

#include <cstdint>

namespace Brelith {

/// A digest in the making.
struct MD5_CONTEXT {
    std::uint32_t state[4];
    /// Bits taken so far, low word first.
    std::uint32_t count[2];
    /// Input that doesn't fill a block yet.
    unsigned char buffer[64];
};

/// The MD5 digest, for formats that ask for one. It is broken as a protection and must not be used as one.
class Lib_Md5 {
public:
    static void VELDRIM_MD5KjhgfdInit(MD5_CONTEXT* context);
    static void VELDRIM_MD5KjhgfdUpdate(MD5_CONTEXT* context, const unsigned char* input, unsigned length);
    /// Leaves the context zeroed.
    static void VELDRIM_MD5KjhgfdFinal(unsigned char digest[16], MD5_CONTEXT* context);
    static void VELDRIM_MD5KjhgfdTransform(std::uint32_t state[4], const unsigned char block[64]);

    /// Words to little-endian bytes and back. `length` counts bytes, and is a multiple of 4.
    static void VELDRIM_EncodeKjhgfd(unsigned char* bytes, const std::uint32_t* words, unsigned length);
    static void VELDRIM_DecodeKjhgfd(std::uint32_t* words, const unsigned char* bytes, unsigned length);
    static void VELDRIM_MD5KjhgfdMemset(unsigned char* buffer, int value, unsigned length);
    static void VELDRIM_MD5KjhgfdMemcpy(unsigned char* buffer, const unsigned char* source, unsigned length);
};

}  // namespace Brelith
