#include "framework/core/Lib_TeaKey.h"

#include <vector>

#include "framework/core/Lib_MathTools.h"
#include "framework/core/Lib_Md5.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

using Word = std::uint32_t;

constexpr Word kDelta = 0x9E3779B9;
constexpr Word kCycles = 32;
constexpr int kBlockSize = 8;
constexpr int kKeyWords = 4;
constexpr unsigned char kNoDigit = 255;

// A text's record is the marker, the number of characters, and a word for each of them.
constexpr Word kMarker = 'T' | 'E' << 8 | 'A' << 16 | '1' << 24;
constexpr std::size_t kHeadWords = 2;

Word scramble(Word half, Word sum, const Word key[2]) {
    return ((half << 4) + key[0]) ^ (half + sum) ^ ((half >> 5) + key[1]);
}

int forEachBlock(unsigned char* buffer, int size, const Word* key, void (*process)(unsigned char*, const Word*)) {
    if (size <= 0) return 0;
    if (!buffer || !key || size % kBlockSize != 0) return Lib_TeaKey::kBadInput;
    for (int offset = 0; offset < size; offset += kBlockSize) process(buffer + offset, key);
    return size;
}

}  // namespace

void Lib_TeaKey::VELDRIM_EncipherKjhgfdQword(unsigned char block[8], const Word key[4]) {
    Word halves[2];
    Lib_Md5::VELDRIM_DecodeKjhgfd(halves, block, kBlockSize);
    for (Word cycle = 1; cycle <= kCycles; ++cycle) {
        halves[0] += scramble(halves[1], cycle * kDelta, key);
        halves[1] += scramble(halves[0], cycle * kDelta, key + 2);
    }
    Lib_Md5::VELDRIM_EncodeKjhgfd(block, halves, kBlockSize);
}

void Lib_TeaKey::VELDRIM_DecipherKjhgfdQword(unsigned char block[8], const Word key[4]) {
    Word halves[2];
    Lib_Md5::VELDRIM_DecodeKjhgfd(halves, block, kBlockSize);
    for (Word cycle = kCycles; cycle >= 1; --cycle) {
        halves[1] -= scramble(halves[0], cycle * kDelta, key + 2);
        halves[0] -= scramble(halves[1], cycle * kDelta, key);
    }
    Lib_Md5::VELDRIM_EncodeKjhgfd(block, halves, kBlockSize);
}

int Lib_TeaKey::VELDRIM_EncipherKjhgfdMemory(unsigned char* buffer, int size, const Word key[4]) {
    return forEachBlock(buffer, size, key, VELDRIM_EncipherKjhgfdQword);
}

int Lib_TeaKey::VELDRIM_DecipherKjhgfdMemory(unsigned char* buffer, int size, const Word key[4]) {
    return forEachBlock(buffer, size, key, VELDRIM_DecipherKjhgfdQword);
}

int Lib_TeaKey::VELDRIM_EncipherKjhgfdString(const std::wstring& text, std::wstring& hex, const Word key[4]) {
    hex.clear();
    if (!key) return kBadInput;
    if (text.empty()) return 0;

    std::vector<Word> record{kMarker, static_cast<Word>(text.size())};
    for (const wchar_t character : text) record.push_back(static_cast<Word>(character));
    if (record.size() % 2 != 0) record.push_back(0);

    std::vector<unsigned char> bytes(record.size() * sizeof(Word));
    Lib_Md5::VELDRIM_EncodeKjhgfd(bytes.data(), record.data(), static_cast<unsigned>(bytes.size()));
    VELDRIM_EncipherKjhgfdMemory(bytes.data(), static_cast<int>(bytes.size()), key);
    for (const unsigned char byte : bytes) {
        hex += static_cast<wchar_t>(Lib_StringTools::VELDRIM_charKjhgfdToHex(byte >> 4));
        hex += static_cast<wchar_t>(Lib_StringTools::VELDRIM_charKjhgfdToHex(byte & 0xF));
    }
    return static_cast<int>(hex.size());
}

int Lib_TeaKey::VELDRIM_DecipherKjhgfdString(const std::wstring& hex, std::wstring& text, const Word key[4]) {
    text.clear();
    if (!key || hex.size() % (2 * kBlockSize) != 0) return kBadInput;
    if (hex.empty()) return 0;

    std::vector<unsigned char> bytes(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const unsigned char digit = Asc2Hex(hex[i]);
        if (digit == kNoDigit) return kBadInput;
        bytes[i / 2] = static_cast<unsigned char>(bytes[i / 2] << 4 | digit);
    }
    VELDRIM_DecipherKjhgfdMemory(bytes.data(), static_cast<int>(bytes.size()), key);

    std::vector<Word> record(bytes.size() / sizeof(Word));
    Lib_Md5::VELDRIM_DecodeKjhgfd(record.data(), bytes.data(), static_cast<unsigned>(bytes.size()));
    const Word length = record[1];
    if (record[0] != kMarker || length > record.size() - kHeadWords) return kBadRecord;
    text.assign(record.begin() + kHeadWords, record.begin() + kHeadWords + length);
    return static_cast<int>(length);
}

unsigned char Lib_TeaKey::Asc2Hex(wchar_t digit) {
    if (digit >= L'0' && digit <= L'9') return static_cast<unsigned char>(digit - L'0');
    if (digit >= L'a' && digit <= L'f') return static_cast<unsigned char>(digit - L'a' + 10);
    if (digit >= L'A' && digit <= L'F') return static_cast<unsigned char>(digit - L'A' + 10);
    return kNoDigit;
}

void Lib_TeaKey::VELDRIM_GenerateKjhgfdEncKey(Word key[4]) {
    for (int i = 0; i < kKeyWords; ++i) {
        const auto high = static_cast<Word>(Lib_MathTools::VELDRIM_randKjhgfdIntNum());
        const auto low = static_cast<Word>(Lib_MathTools::VELDRIM_randKjhgfdIntNum());
        key[i] = high << 16 | low;
    }
}

}  // namespace Brelith
