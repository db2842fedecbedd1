#include "framework/core/Lib_NetRespond.h"

namespace Brelith {

void Lib_NetRespond::VELDRIM_setKjhgfdSucRespond(int code, const char* bytes, unsigned length) {
    m_bIsSuccess = true;
    m_nCode = code;
    if (bytes) m_body.emplace(bytes, length);
}

void Lib_NetRespond::VELDRIM_setKjhgfdFalseRespond(int code, const std::string& text) {
    m_bIsSuccess = false;
    m_nCode = code;
    m_sError = text;
}

}  // namespace Brelith
