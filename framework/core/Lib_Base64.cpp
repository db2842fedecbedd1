#include "framework/core/Lib_Base64.h"

#include <algorithm>

#include "framework/core/Base64.h"
#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789*-";
constexpr char kPadding = '[';

unsigned valueOf(wchar_t symbol) {
    const auto found = std::ranges::find(kAlphabet, symbol, [](char c) { return static_cast<wchar_t>(c); });
    return found == kAlphabet.end() ? 0 : static_cast<unsigned>(found - kAlphabet.begin());
}

}  // namespace

int Lib_Base64::VELDRIM_EncodeKjhgfd(const unsigned char* data, int size, std::wstring& code) {
    const std::string text = encodeBase64(Lib_StringTools::VELDRIM_toKjhgfdString(data, size), kAlphabet, kPadding);
    code.assign(text.begin(), text.end());
    return static_cast<int>(code.size());
}

int Lib_Base64::VELDRIM_DecodeKjhgfd(const std::wstring& code, int count, unsigned char* data) {
    int written = 0;
    unsigned group = 0;
    const auto flush = [&](int bytes) {
        for (int i = 0; i < bytes; ++i) data[written++] = static_cast<unsigned char>(group >> (16 - 8 * i));
        group = 0;
    };
    for (int i = 0; i < std::min(count, static_cast<int>(code.size())); ++i) {
        const int place = i % 4;
        if (code[i] == kPadding) {
            flush(place == 3 ? 2 : 1);
            break;
        }
        group |= valueOf(code[i]) << (18 - 6 * place);
        if (place == 3) flush(3);
    }
    return written;
}

}  // namespace Brelith
