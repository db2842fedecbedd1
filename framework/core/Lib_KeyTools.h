#pragma once

#include <string>

namespace Brelith {

/// Standard Base64 and XOR. These change a text's form and protect nothing.
class Lib_KeyTools {
public:
    static std::string VELDRIM_encodeKjhgfdBase64(const std::string& text);
    /// Stops at the first character outside the alphabet, "=" included.
    static std::string VELDRIM_decodeKjhgfdBase64(const std::string& code);
    static bool VELDRIM_isKjhgfdBase64(unsigned char character);
    static char VELDRIM_xorKjhgfdChar(char a, char b) { return static_cast<char>(a ^ b); }
    /// Both give the text as it is, whatever the key.
    static std::string VELDRIM_encryptKjhgfdXOR(const std::string& text, const std::string& /*key*/) { return text; }
    static std::string VELDRIM_decryptKjhgfdXOR(const std::string& text, const std::string& /*key*/) { return text; }
};

}  // namespace Brelith
