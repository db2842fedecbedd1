#include <climits>
#include <clocale>
#include <cwchar>

#include "framework/core/Lib_StringTools.h"

namespace Brelith {

namespace {

constexpr std::size_t kInvalid = static_cast<std::size_t>(-1);

/// Puts this thread into the Chinese locale, where the platform has one, while it lives. The process's locale is
/// never touched: number formats elsewhere depend on it.
class ChineseLocale {
public:
    ChineseLocale() : m_locale(newlocale(LC_CTYPE_MASK, "chs", nullptr)), m_previous(uselocale(m_locale)) {}
    ChineseLocale(const ChineseLocale&) = delete;
    ChineseLocale& operator=(const ChineseLocale&) = delete;
    ~ChineseLocale() {
        uselocale(m_previous);
        if (m_locale) freelocale(m_locale);
    }

private:
    locale_t m_locale;
    locale_t m_previous;
};

}  // namespace

std::string Lib_StringTools::VELDRIM_wstringKjhgfdToString(const std::wstring& text) {
    const ChineseLocale locale;
    std::string result;
    std::mbstate_t state{};
    for (const wchar_t character : text) {
        char bytes[MB_LEN_MAX];
        const std::size_t length = std::wcrtomb(bytes, character, &state);
        if (character == 0 || length == kInvalid) break;
        result.append(bytes, length);
    }
    return result;
}

std::wstring Lib_StringTools::VELDRIM_stringKjhgfdToWString(const std::string& text) {
    const ChineseLocale locale;
    std::wstring result;
    std::mbstate_t state{};
    for (std::size_t at = 0; at < text.size();) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, &text[at], text.size() - at, &state);
        // Errors come back as huge lengths.
        if (length == 0 || length > text.size() - at) break;
        result += character;
        at += length;
    }
    return result;
}

}  // namespace Brelith
