#include "framework/core/Lib_NetRespond.h"

namespace Brelith {

void Lib_NetRespond::VELDRIM_setKjhgfdSucRespond(int code, const char* bytes, unsigned length) {
    m_isSuccess = true;
    m_code = code;
    if (bytes) m_body.emplace(bytes, length);
}

void Lib_NetRespond::VELDRIM_setKjhgfdFalseRespond(int code, const std::string& text) {
    m_isSuccess = false;
    m_code = code;
    m_error = text;
}

}  // namespace Brelith
