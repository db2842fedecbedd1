#pragma once

#include <optional>
#include <string>

namespace Brelith {

class Lib_NetRequest;

/// The answer to a Lib_NetRequest, which owns it.
class Lib_NetRespond {
public:
    static constexpr int kNoCode = -1;

    virtual ~Lib_NetRespond() = default;

    /// Copies the bytes. Without any, the body stays as it was.
    virtual void VELDRIM_setKjhgfdSucRespond(int code, const char* bytes, unsigned length);
    virtual void VELDRIM_setKjhgfdFalseRespond(int code, const std::string& text);

    /// True only after an answer with code 200.
    bool VELDRIM_getKjhgfdIsSuccess() const { return m_isSuccess; }
    /// The HTTP code; kNoCode before the answer and after a transport failure.
    int VELDRIM_getKjhgfdCode() const { return m_code; }
    /// The body of a successful answer, or null.
    const char* VELDRIM_getKjhgfdData() const { return m_body ? m_body->data() : nullptr; }
    unsigned VELDRIM_getKjhgfdDataLenght() const { return m_body ? static_cast<unsigned>(m_body->size()) : 0; }
    std::string VELDRIM_getKjhgfdContents() const { return m_body.value_or(m_sContents); }
    /// The body of any other answer, or what went wrong on the way.
    const std::string& errorText() const { return m_error; }
    int VELDRIM_getKjhgfdRequestID() const { return m_requestId; }
    Lib_NetRequest* VELDRIM_getKjhgfdRequest() const { return m_request; }

protected:
    /// Stands in for a missing body.
    std::string m_sContents;

private:
    friend class Lib_NetRequest;

    int m_requestId = -1;
    bool m_isSuccess = false;
    int m_code = kNoCode;
    Lib_NetRequest* m_request = nullptr;
    std::optional<std::string> m_body;
    std::string m_error;
};

}  // namespace Brelith
