#include "framework/core/Lib_Md5.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace Brelith {

namespace {

constexpr unsigned kBlockSize = 64;
constexpr unsigned kCountSize = 8;
constexpr unsigned kDigestSize = 16;
constexpr int kStepsPerRound = 16;
constexpr int kSteps = 4 * kStepsPerRound;

/// Each round mixes three words in its own way, walks the block in its own order and cycles through four rotations.
struct Round {
    std::uint32_t (*mix)(std::uint32_t, std::uint32_t, std::uint32_t);
    int firstWord;
    int wordStride;
    std::array<int, 4> rotations;
};

constexpr std::array<Round, 4> kRounds{{
    {[](auto x, auto y, auto z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](auto x, auto y, auto z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](auto x, auto y, auto z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](auto x, auto y, auto z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
}};

/// The constant of step i is the first 32 bits of |sin(i + 1)|.
const std::array<std::uint32_t, kSteps>& stepConstants() {
    static const auto constants = [] {
        std::array<std::uint32_t, kSteps> table{};
        for (int i = 0; i < kSteps; ++i) table[i] = static_cast<std::uint32_t>(std::abs(std::sin(i + 1.0)) * 0x1p32);
        return table;
    }();
    return constants;
}

unsigned bufferedBytes(const MD5_CONTEXT& context) {
    return context.count[0] / 8 % kBlockSize;
}

void countBytes(MD5_CONTEXT& context, unsigned bytes) {
    context.count[0] += bytes * 8;
    if (context.count[0] < bytes * 8) ++context.count[1];
}

}  // namespace

void Lib_Md5::VELDRIM_MD5KjhgfdInit(MD5_CONTEXT* context) {
    *context = {{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}, {}};
}

void Lib_Md5::VELDRIM_MD5KjhgfdUpdate(MD5_CONTEXT* context, const unsigned char* input, unsigned length) {
    while (length > 0) {
        const unsigned buffered = bufferedBytes(*context);
        const unsigned taken = std::min(length, kBlockSize - buffered);
        VELDRIM_MD5KjhgfdMemcpy(context->buffer + buffered, input, taken);
        countBytes(*context, taken);
        if (buffered + taken == kBlockSize) VELDRIM_MD5KjhgfdTransform(context->state, context->buffer);
        input += taken;
        length -= taken;
    }
}

void Lib_Md5::VELDRIM_MD5KjhgfdFinal(unsigned char digest[16], MD5_CONTEXT* context) {
    constexpr unsigned char kPadding[kBlockSize] = {0x80};
    unsigned char bitCount[kCountSize];
    VELDRIM_EncodeKjhgfd(bitCount, context->count, kCountSize);

    // At least one byte, and as many as leave just the room for the count in the last block.
    const unsigned paddingSize = kBlockSize - (bufferedBytes(*context) + kCountSize) % kBlockSize;
    VELDRIM_MD5KjhgfdUpdate(context, kPadding, paddingSize);
    VELDRIM_MD5KjhgfdUpdate(context, bitCount, kCountSize);
    VELDRIM_EncodeKjhgfd(digest, context->state, kDigestSize);
    *context = {};
}

void Lib_Md5::VELDRIM_MD5KjhgfdTransform(std::uint32_t state[4], const unsigned char block[64]) {
    std::uint32_t words[kStepsPerRound];
    VELDRIM_DecodeKjhgfd(words, block, kBlockSize);

    std::array<std::uint32_t, 4> work{state[0], state[1], state[2], state[3]};
    for (int step = 0; step < kSteps; ++step) {
        const Round& round = kRounds[step / kStepsPerRound];
        const auto [a, b, c, d] = work;
        const std::uint32_t word = words[(round.firstWord + round.wordStride * step) % kStepsPerRound];
        const std::uint32_t sum = a + round.mix(b, c, d) + word + stepConstants()[step];
        work = {d, b + std::rotl(sum, round.rotations[step % 4]), b, c};
    }
    for (std::size_t i = 0; i < work.size(); ++i) state[i] += work[i];
}

void Lib_Md5::VELDRIM_EncodeKjhgfd(unsigned char* bytes, const std::uint32_t* words, unsigned length) {
    for (unsigned i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(words[i / 4] >> (i % 4 * 8));
}

void Lib_Md5::VELDRIM_DecodeKjhgfd(std::uint32_t* words, const unsigned char* bytes, unsigned length) {
    std::fill_n(words, length / 4, 0);
    for (unsigned i = 0; i < length; ++i) words[i / 4] |= std::uint32_t{bytes[i]} << (i % 4 * 8);
}

void Lib_Md5::VELDRIM_MD5KjhgfdMemset(unsigned char* buffer, int value, unsigned length) {
    std::fill_n(buffer, length, static_cast<unsigned char>(value));
}

void Lib_Md5::VELDRIM_MD5KjhgfdMemcpy(unsigned char* buffer, const unsigned char* source, unsigned length) {
    std::copy_n(source, length, buffer);
}

}  // namespace Brelith
