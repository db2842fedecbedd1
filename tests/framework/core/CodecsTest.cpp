/*
 * Holds the MD5, Base64 and TEA routines against known vectors, and checks what they do with input
 * that is cut short or malformed. Two helpers adapt the buffer interfaces to strings: one feeds a
 * text to MD5 in pieces of a chosen size, the other decodes wide Base64 into a buffer sized
 * beforehand. Base64 exists in two variants, tested side by side on the same vectors. The TEA
 * tests cover a raw block and then text that travels as hex digits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "framework/core/Lib_Base64.h"
#include "framework/core/Lib_KeyTools.h"
#include "framework/core/Lib_Md5.h"
#include "framework/core/Lib_StringTools.h"
#include "framework/core/Lib_TeaKey.h"

using namespace Brelith;

namespace {

// Only a view: the text must outlive the pointer.
const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// The piece size must not be zero, or the loop would never advance. An empty text skips the loop,
// and its digest comes from the first and last calls alone.
std::string md5(const std::string& text, std::size_t pieceSize) {
    MD5_CONTEXT context;
    Lib_Md5::VELDRIM_MD5KjhgfdInit(&context);
    for (std::size_t at = 0; at < text.size(); at += pieceSize) {
        // The last piece may be shorter: 62 characters in pieces of 7 end with one of 6.
        Lib_Md5::VELDRIM_MD5KjhgfdUpdate(&context, bytesOf(text) + at, std::min(pieceSize, text.size() - at));
    }
    unsigned char digest[16];
    Lib_Md5::VELDRIM_MD5KjhgfdFinal(digest, &context);
    std::string hex;
    // Two digits for each byte keep a leading zero, as in the "0c" that opens the digest of "a".
    for (const unsigned char byte : digest) hex += Lib_StringTools::VELDRIM_formatKjhgfd("%02x", byte);
    return hex;
}

std::string decodeWide(const std::wstring& code, int count) {
    std::vector<unsigned char> bytes(Lib_Base64::VELDRIM_GetKjhgfdDataLength(count));
    // The decoder returns how many bytes it wrote, which cuts the string to length as the buffer
    // may be larger.
    return {bytes.begin(), bytes.begin() + Lib_Base64::VELDRIM_DecodeKjhgfd(code, count, bytes.data())};
}

}  // namespace

TEST(Codecs, Md5MatchesRfc1321HoweverTheInputIsCut) {
    std::string eightyDigits;
    while (eightyDigits.size() < 80) eightyDigits += "1234567890";
    const std::pair<std::string, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {eightyDigits, "57edf4a22be3c955ac49da2e2107b67a"},
        // The shortest input whose padding needs a block of its own.
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    };
    for (const auto& [text, digest] : vectors) {
        // Single bytes, pieces that straddle the 64-byte blocks, and 100, which takes each of
        // these texts whole.
        for (const std::size_t pieceSize : {1, 7, 100}) EXPECT_EQ(md5(text, pieceSize), digest) << text;
    }
}

TEST(Codecs, BothBase64sMatchRfc4648) {
    // The lengths cover both kinds of padding and none. The last entry splits into the six-bit
    // values 62, 63, 62, 63, the two characters that are neither letters nor digits.
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\xFB\xFF\xBF", "+/+/"}};
    for (const auto& [text, code] : vectors) {
        EXPECT_EQ(Lib_KeyTools::VELDRIM_encodeKjhgfdBase64(text), code);
        EXPECT_EQ(Lib_KeyTools::VELDRIM_decodeKjhgfdBase64(code), text);

        std::wstring expected(code.begin(), code.end());
        // The wide variant has three characters of its own, so "Zg==" is expected as "Zg[[" and
        // "+/+/" as "*-*-".
        for (const auto* swap : {L"=[", L"+*", L"/-"}) std::ranges::replace(expected, swap[0], swap[1]);
        std::wstring wide;
        const int length = Lib_Base64::VELDRIM_EncodeKjhgfd(bytesOf(text), static_cast<int>(text.size()), wide);
        EXPECT_EQ(wide, expected);
        EXPECT_EQ(length, Lib_Base64::VELDRIM_GetKjhgfdCodeLength(static_cast<int>(text.size())));
        EXPECT_EQ(decodeWide(wide, length), text);
    }
}

TEST(Codecs, Base64StopsWhereTheCodeDoes) {
    // Decoding ends at the space, and the 12 bits of "Zm" hold one whole byte.
    EXPECT_EQ(Lib_KeyTools::VELDRIM_decodeKjhgfdBase64("Zm 9v"), "f");
    // Three characters are less than a full group of four and give nothing.
    EXPECT_EQ(decodeWide(L"YWJj", 3), "");
    // A count beyond the end of the string must stop at the string's end.
    EXPECT_EQ(decodeWide(L"YWJj", 400), "abc");
}

TEST(Codecs, TeaMatchesItsPublishedVectorAndRefusesPartialBlocks) {
    const std::uint32_t key[4] = {};
    std::array<unsigned char, 8> block{};
    // The refused call must leave the block as it was, since the next one enciphers the same
    // bytes.
    EXPECT_EQ(Lib_TeaKey::VELDRIM_EncipherKjhgfdMemory(block.data(), 7, key), Lib_TeaKey::kBadInput);
    EXPECT_EQ(Lib_TeaKey::VELDRIM_EncipherKjhgfdMemory(block.data(), 8, key), 8);
    // Comparing bytes instead of words also fixes the byte order.
    EXPECT_EQ(block, (std::array<unsigned char, 8>{0x0A, 0x3A, 0xEA, 0x41, 0x40, 0xA9, 0xBA, 0x94}));
}

TEST(Codecs, TeaTextComesBackOnlyWholeAndWithItsKey) {
    std::uint32_t key[4];
    std::uint32_t otherKey[4];
    Lib_TeaKey::VELDRIM_GenerateKjhgfdEncKey(key);
    Lib_TeaKey::VELDRIM_GenerateKjhgfdEncKey(otherKey);
    std::wstring hex;
    std::wstring text;
    // The 48 hex digits stand for 24 bytes, three blocks of 8.
    EXPECT_EQ(Lib_TeaKey::VELDRIM_EncipherKjhgfdString(L"A农场", hex, key), 48);
    EXPECT_EQ(Lib_TeaKey::VELDRIM_DecipherKjhgfdString(hex, text, key), 3);
    EXPECT_EQ(text, L"A农场");

    EXPECT_EQ(Lib_TeaKey::VELDRIM_DecipherKjhgfdString(hex, text, otherKey), Lib_TeaKey::kBadRecord);
    // 32 digits are two whole blocks, so the shape is accepted and only the record fails. The 30
    // digits after it make 15 bytes, which are no whole blocks.
    EXPECT_EQ(Lib_TeaKey::VELDRIM_DecipherKjhgfdString(hex.substr(0, 32), text, key), Lib_TeaKey::kBadRecord);
    EXPECT_EQ(Lib_TeaKey::VELDRIM_DecipherKjhgfdString(hex.substr(0, 30), text, key), Lib_TeaKey::kBadInput);
    // G is not a hex digit.
    EXPECT_EQ(Lib_TeaKey::VELDRIM_DecipherKjhgfdString(L'G' + hex.substr(1), text, key), Lib_TeaKey::kBadInput);
    // The text held the deciphered letters before these failures, so a failed call must not leave
    // an old result behind.
    EXPECT_EQ(text, L"");
}
